/*
 * Brings the DICOM server up from its text files and takes the process down when they are
 * unusable. init() picks the storage folder, reads the configuration, derives the UID prefix from
 * it, fills the registry, sets the pool's limits and starts the listener once these are in place,
 * with what serverSettings() collects. The field helpers turn a word of a settings file into a
 * checked value, or throw a fault that names its place. exitingOnFailure() logs such a fault and
 * ends in fatalExit().
 */
#include "dicom/app/DApplication.h"

#include "dicom/app/Settings.h"
#include "dicom/core/DException.h"
#include "dicom/core/Log.h"
#include "dicom/core/StringValues.h"
#include "dicom/core/Text.h"
#include "dicom/net/query/QueryDatabase.h"
#include "dicom/object/UIDGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace dicom {
namespace {

// Being thread_local, a handler set on one thread is unknown to the others: a fatal exit on a
// thread that set none writes to standard error alone.
thread_local DApplication::MessageHandler fatalMessageHandler;

[[noreturn]] void onTerminate() {
    std::fputs(" An exception has been thrown. \n", stderr);
    try {
        // There is no current exception if std::terminate() was called for another reason, such as
        // destroying a joinable std::thread.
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
    // File names can thus be appended directly: /srv/pool becomes /srv/pool/, and a value that
    // already ends in a slash is kept.
    return std::string(share) + (std::string_view(share).ends_with('/') ? "" : "/");
}

using Field = SettingsFile::Field;

AE titleIn(const SettingsFile& file, const Field& field) {
    try {
        if (!AE::isPortable(field.text))
            throw file.fault(field, "A title is of ASCII letters, digits and signs other than the backslash");
        return AE(field.text);
    } catch (const DVREncodingException& failure) {
        // Thrown anew as a fault, so that the text names the file, line and field as for any other
        // bad word.
        throw file.fault(field, failure.message);
    }
}

// Port 0 would have the system choose one, which no peer could know.
int portIn(const SettingsFile& file, const Field& field) {
    // The 16-bit type keeps the result at 65535 or below, so only 0 is left to exclude.
    const auto port = stringToUnsigned<std::uint16_t>(field.text);
    if (!port || *port == 0)
        throw file.fault(field, "A port is a number from 1 to 65535");
    return *port;
}

// Anything else would make every UID that the server draws an invalid one, or one longer than a UID may be.
std::string uidSuffixIn(const SettingsFile& file, const Field& field, std::size_t room) {
    if (!UI::hasSoundComponents(field.text))
        throw file.fault(field,
                         "A UID suffix is numbers between dots, each 0 or one that begins with 1 to 9");
    if (field.text.size() > room)
        throw file.fault(field,
                         concatNumber("A UID suffix has at most ", static_cast<int>(room)) + " characters");
    return field.text;
}

// Turns megabytes into bytes by a shift of 20 bits: 64 becomes 67108864. The most allowed is the
// largest 64-bit number shifted back, 17592186044415, so the shift loses no bits.
std::uint64_t bytesIn(const SettingsFile& file, const Field& field) {
    constexpr int megabyte = 20;
    constexpr std::uint64_t mostMegabytes = std::numeric_limits<std::uint64_t>::max() >> megabyte;
    const auto megabytes = stringToUnsigned<std::uint64_t>(field.text);
    const bool isWhole = !field.text.empty() &&
                         std::ranges::all_of(field.text, [](unsigned char c) { return std::isdigit(c); });
    // Digits alone that did not parse are a number too large for 64 bits, and get the message
    // about the limit. A word with any other character in it is left to the next check.
    if (isWhole && (!megabytes || *megabytes > mostMegabytes))
        throw file.fault(field, "A size is at most " + std::to_string(mostMegabytes) + " megabytes");
    if (!megabytes)
        throw file.fault(field, "A size is a whole number of megabytes");
    return *megabytes << megabyte;
}

// The list says who may query, and an empty one lets everybody, so no line of it may be passed over.
std::map<AE, RemoteAE> readRemoteAEs(const SettingsFile& file) {
    std::map<AE, RemoteAE> entities;
    // A title that is listed twice keeps the host and port of its later line.
    for (const auto& entity : file.records({"title", "host", "port"}))
        entities[titleIn(file, entity[0])] = {entity[1].text, portIn(file, entity[2])};
    return entities;
}

/// `failureText` is logged before the text of a failure that is not the library's own.
template <class Operation>
void exitingOnFailure(const std::string& failureText, Operation operation) {
    // Success returns from here, while both handlers run on to fatalExit(). So the caller goes on
    // only if the operation succeeded.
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
    // Set before the other steps, so that an exception from them that nobody catches is still
    // logged.
    std::set_terminate(onTerminate);

    storageMode = mode;
    stacker.notifyThread = notifyThread;
    // The environment is consulted only if no path is given. A given path is taken as it stands,
    // with no slash added.
    storageDir = storagePath.empty() ? defaultStorageDir(mode) : storagePath;
    readConfig();
    // Has to follow readConfig(), which sets uidSuffix; before it the prefix would be the bare
    // branch.
    uidPrefix = ownUIDBranch() + uidSuffix;
    fillRegistry();

    exitingOnFailure("Error while accessing etc/storage.txt", [this] {
        // Without the file nothing is kept in memory beyond what is in use.
        const SettingsFile limits("etc/storage.txt");
        if (!limits.isPresent())
            return;
        // Once the file exists it needs both words, or field() throws and the process ends. With
        // "64 512" the limits are 67108864 and 536870912 bytes.
        pool.firstLimit = bytesIn(limits, limits.field(0, "first limit"));
        pool.memoryLimit = bytesIn(limits, limits.field(1, "memory limit"));
    });
    try {
        if (mode == StorageMode::Local)
            pool.scanStore();
    } catch (const std::filesystem::filesystem_error& failure) {
        // The viewer needs no store, and each C-STORE finds out for itself whether it can write.
        log("DApplication: cannot use the storage folder " + storageDir + ": " + failure.code().message());
    }
    // A peer may call as soon as the server listens, so the steps that it depends on come earlier.
    // The settings are collected once: a later readConfig() does not alter what is passed here.
    listenerThread.emplace(serverSettings());
    reportRowsOfOtherRules();
}

ServerSettings DApplication::serverSettings() const {
    ServerSettings settings;
    settings.port = port;
    for (const auto& [title, remote] : remoteAEs)
        settings.knownEntities.insert(title);
    // The stacker is passed by address, so this object has to stay in place while the server runs.
    if (storageMode == StorageMode::Shared)
        settings.stacker = &stacker;
    return settings;
}

// Members are assigned one by one, but a failure halfway ends the process, so no caller sees a
// mixture of old and new values.
void DApplication::readConfig() {
    exitingOnFailure("Error while accessing config file in ./etc", [this] {
        const SettingsFile own("etc/ae-config.txt");
        if (!own.isPresent())
            throw DException(
                "etc/ae-config.txt is missing: it names the server's title, port and UID suffix, "
                "such as KELVANE 11112 1");
        ownAETitle = titleIn(own, own.field(0, "title"));
        port = portIn(own, own.field(1, "port"));
        // The room is what the longest permitted UID leaves after the branch and the generator's
        // longest tail, so that all three parts fit together.
        uidSuffix = uidSuffixIn(own, own.field(2, "UID suffix"),
                                UI::maxLength - ownUIDBranch().size() - UIDGenerator::longestTail);
        remoteAEs = readRemoteAEs(
            SettingsFile("etc/dicom-AEs.txt",
                         "each line that holds anything names one caller by its title, host and port, "
                         "such as CT1 ct1.example.org 104, and holds nothing else, not even a comment"));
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
    // _Exit() need not flush open streams, hence the fflush() before it. A POSIX parent sees the
    // -1 as 255.
    std::_Exit(quiet ? 0 : -1);
}

} // namespace dicom
