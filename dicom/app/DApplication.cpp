#include "dicom/app/DApplication.h"

#include "dicom/core/DException.h"
#include "dicom/core/Log.h"
#include "dicom/core/Text.h"
#include "platform/InputFile.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>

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
std::istringstream readSettings(const std::string& name) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(name)))
        return {};
    const platform::InputFile file(name, platform::Links::Follow);
    std::string text(file.size(), '\0');
    text.resize(file.readAt(0, std::as_writable_bytes(std::span(text))));
    return std::istringstream(text);
}

std::optional<std::uint16_t> portIn(std::string_view word) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), port);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(port) : std::nullopt;
}

// The list says who may query, and an empty one lets everybody, so no line of it may be passed over.
std::map<AE, RemoteAE> readRemoteAEs(const std::string& name) {
    std::map<AE, RemoteAE> entities;
    int number = 0;
    for (const std::string& line : split(readSettings(name).str(), '\n')) {
        ++number;
        std::istringstream text(line);
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (words.empty())
            continue;
        try {
            const auto port = words.size() == 3 ? portIn(words[2]) : std::nullopt;
            if (!port)
                throw DException("A title, a host and a port are expected");
            entities[words[0]] = {words[1], *port};
        } catch (const DException& failure) {
            throw DException(failure.message + " (" + name + concatNumber(", line ", number) + ")");
        }
    }
    return entities;
}

/// `failureText` is logged before the text of a failure that is not the library's own.
template <class Operation>
void exitingOnFailure(const std::string& failureText, Operation operation) {
    try {
        return operation();
    } catch (const DException& failure) {
        logException(failure);
    } catch (const std::exception& failure) {
        logException(DException(failureText + ": " + failure.what()));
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
        std::istringstream limits = readSettings("etc/storage.txt");
        pool.load(limits);
    });
    try {
        if (mode == StorageMode::Local)
            pool.scanStore();
    } catch (const std::filesystem::filesystem_error& failure) {
        // The viewer needs no store, and each C-STORE finds out for itself whether it can write.
        log("DApplication: cannot use the storage folder " + storageDir + ": " + failure.code().message());
    }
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
        std::istringstream own = readSettings("etc/ae-config.txt");
        std::string title;
        own >> title >> port >> uidSuffix;
        ownAETitle = title;
        remoteAEs = readRemoteAEs("etc/dicom-AEs.txt");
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
