#include "dicom/app/DApplication.h"

#include "dicom/core/DException.h"
#include "dicom/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace dicom {
namespace {

thread_local DApplication::MessageHandler fatalMessageHandler;

[[noreturn]] void onTerminate() {
    std::fputs(" An exception has been thrown. \n", stderr);
    try {
        if (const auto uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::exception& failure) {
        logException(failure);
    } catch (...) {
        // It has no text to log.
    }
    DApplication::fatalExit(false);
}

std::string defaultStorageDir(StorageMode mode) {
    if (mode == StorageMode::Local)
        return localStorageDir;
    const char* share = std::getenv("KELVANE_SHARED_STORE");
    if (!share || !*share)
        throw DException("KELVANE_SHARED_STORE does not name the shared storage folder");
    return std::string(share) + (std::string_view(share).ends_with('/') ? "" : "/");
}

/// A missing file reads as an empty one. A file that is there and cannot be read throws.
std::ifstream openSettings(const char* name) {
    std::ifstream file(name);
    file.exceptions(std::ios::badbit);
    return file;
}

/// `failureText` is logged for a failure that is not the library's own.
template <class Operation>
void exitingOnFailure(const char* failureText, Operation operation) {
    try {
        return operation();
    } catch (const DException& failure) {
        logException(failure);
    } catch (const std::exception&) {
        logException(DException(failureText));
    }
    DApplication::fatalExit(false);
}

} // namespace

void DApplication::init(StorageMode mode,
                        platform::MessageQueue* notifyThread,
                        const std::string& storagePath) {
    std::set_terminate(onTerminate);

    storageMode = mode;
    stacker.notifyThread = notifyThread;
    storageDir = storagePath.empty() ? defaultStorageDir(mode) : storagePath;
    readConfig();
    uidPrefix = uidRoot + ".455841." + uidSuffix;
    fillRegistry();

    exitingOnFailure("Error while accessing etc/storage.txt", [this] {
        std::ifstream limits = openSettings("etc/storage.txt");
        pool.load(limits);
    });
    if (mode == StorageMode::Local)
        pool.scanStore();
    listenerThread.emplace(serverSettings());
}

ServerSettings DApplication::serverSettings() const {
    ServerSettings settings;
    settings.port = port;
    for (const auto& [title, remote] : remoteAEs)
        settings.knownEntities.insert(title);
    if (storageMode == StorageMode::Shared)
        settings.stacker = &stacker;
    return settings;
}

void DApplication::readConfig() {
    exitingOnFailure("Error while accessing config file in ./etc", [this] {
        std::ifstream own = openSettings("etc/ae-config.txt");
        std::string title;
        own >> title >> port >> uidSuffix;
        ownAETitle = title;

        std::ifstream known = openSettings("etc/dicom-AEs.txt");
        for (RemoteAE remote; known >> title >> remote.host; remote = {}) {
            known >> remote.port;
            remoteAEs[title] = remote;
        }
    });
}

void DApplication::setFatalMessageHandler(MessageHandler handler) {
    fatalMessageHandler = std::move(handler);
}

void DApplication::fatalExit(bool quiet) {
    if (!quiet) {
        const std::string text = "Fatal errror, terminating application";
        std::fprintf(stderr, "%s\n", text.c_str());
        if (fatalMessageHandler)
            fatalMessageHandler(text);
    }
    // Other threads are still running, so the static destructors must not.
    std::fflush(nullptr);
    std::_Exit(quiet ? 0 : -1);
}

} // namespace dicom
