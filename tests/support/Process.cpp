/*
 * Runs a shell command in a forked child and measures it: through /proc while it runs, and through
 * the usage that wait4 reports once it has ended. wait() reaps the child and records both facts
 * that the other methods need later, that it has ended and its peak. stop() is a signal followed
 * by that same wait.
 */
#include "tests/support/Process.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace test {

Process::Process(const std::string& command) : id_(::fork()) {
    if (id_ < 0)
        throw std::runtime_error("cannot start: " + command);
    if (id_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        ::_exit(EXIT_FAILURE);
    }
}

Process::~Process() {
    // Once the child is reaped, the system may give its id to another process, which must not be
    // signalled.
    if (!hasEnded_)
        stop(SIGKILL);
}

int Process::wait() {
    int status = 0;
    rusage usage{};
    ::wait4(id_, &status, 0, &usage);
    hasEnded_ = true;
    peakAtEnd_ = static_cast<double>(usage.ru_maxrss) / 1024; // the kernel counts it in kilobytes
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::stop(int signal) {
    ::kill(id_, signal);
    return wait();
}

int Process::entriesOf(const std::string& folder) const {
    const std::filesystem::directory_iterator entries("/proc/" + std::to_string(id_) + "/" + folder);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

int Process::threads() const {
    return entriesOf("task");
}

int Process::descriptors() const {
    return entriesOf("fd");
}

double Process::residentMegabytes() const {
    return test::residentMegabytes(id_);
}

double Process::peakMegabytes() const {
    if (hasEnded_)
        return peakAtEnd_;
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    // A child that has ended but is not yet waited for still has a status file, but one without
    // VmHWM.
    throw std::runtime_error("the process has ended");
}

double residentMegabytes(pid_t process) {
    double mappedPages = 0;
    double residentPages = 0;
    // The first two fields of statm count pages: 25600 resident pages of 4096 bytes make 100
    // megabytes.
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void waitUntil(const std::string& what, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // The condition is tried before the clock, so one that already holds costs no sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain until " + what);
        std::this_thread::sleep_for(5ms);
    }
}

} // namespace test
