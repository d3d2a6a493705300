#pragma once

#include "dicom/net/server/CListenerThread.h"
#include "dicom/net/services/ImageStacker.h"
#include "dicom/object/Library.h"

namespace dicom {

inline constexpr const char* localStorageDir = "object-pool/";

enum class StorageMode {
    Local,  ///< the storage folder is this system's own, and is scanned at start-up
    Shared, ///< the storage folder is on a file server, and each received image is announced
};

struct RemoteAE {
    std::string host;
    int port = 0;
};

/// The application object of the DICOM library. A program makes one, before any other use of the library.
class DApplication : public Library {
public:
    using MessageHandler = std::function<void(const std::string& text)>;

    /// Starts the library and its server. A bad configuration ends the process; a missing etc/storage.txt
    /// sets both limits of the pool to 0. Whether the server listens, listenerThread says. `notifyThread` has
    /// to outlive the application. An empty `storagePath` selects the mode's own folder: "object-pool/", or
    /// the one that KELVANE_SHARED_STORE names.
    void init(StorageMode mode = StorageMode::Local,
              platform::MessageQueue* notifyThread = nullptr,
              const std::string& storagePath = {});

    /// Reads etc/ae-config.txt and etc/dicom-AEs.txt. Without the first, a field of either that is missing
    /// or wrong, or a file that cannot be read ends the process, naming the file, the line and the field. A
    /// missing etc/dicom-AEs.txt lists nobody.
    void readConfig();

    void fillRegistry();

    ServerSettings serverSettings() const;

    /// What `uidPrefix` holds before this installation's part of it.
    std::string ownUIDBranch() const { return uidRoot + ".455841."; }

    /// How the last message of a fatal exit reaches the user, besides standard error. The handler is
    /// called only on the thread that set it.
    static void setFatalMessageHandler(MessageHandler handler);

    /// Ends the process at once: quietly with exit code 0, or with a message and exit code -1.
    [[noreturn]] static void fatalExit(bool quiet);

    StorageMode storageMode = StorageMode::Local;
    int port = 0;
    std::map<AE, RemoteAE> remoteAEs;
    /// This installation's part of `uidPrefix`.
    std::string uidSuffix;
    ImageStacker stacker;
    /// Being the last member, the server stops before anything that it uses is destroyed.
    std::optional<CListenerThread> listenerThread;
};

} // namespace dicom
