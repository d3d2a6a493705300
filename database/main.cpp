// kelvane-index: run in the server's working directory, it enters the images of object-pool/ into the data
// source, which it first brings up to date if an earlier version made it. It fails if the database does, and
// with a status of its own where it finds no store to read. A file that has to be left out is reported and
// the others are entered, but the run ends with its own status, so that a scheduled run raises an alarm.

#include "database/Indexer.h"
#include "database/Upgrade.h"
#include "dicom/app/DApplication.h"
#include "dicom/net/query/QueryDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

/// Every image was entered, or is known already, except some that the run named and left out.
constexpr int imagesLeftOut = 2;
/// There is no store where it was started, or it cannot be listed.
constexpr int storeUnreadable = 3;

/// Where it looks for the store.
std::string storePath() {
    return (std::filesystem::current_path() / dicom::localStorageDir).string();
}

} // namespace

int main(int argc, char**) {
    if (argc > 1) {
        std::cerr << "usage: kelvane-index\n"
                     "Enters the images of ./object-pool/ into the ODBC data source QUARNEXDB.\n";
        return EXIT_FAILURE;
    }

    if (std::error_code unreadable; !std::filesystem::is_directory(dicom::localStorageDir, unreadable)) {
        std::cerr << "kelvane-index: there is no folder " << storePath()
                  << "; start it in the folder where the server keeps object-pool/\n";
        return storeUnreadable;
    }

    try {
        dicom::DApplication application;
        application.storageDir = dicom::localStorageDir;
        application.fillRegistry();

        auto connection = dicom::QueryDatabase::connect(dicom::DatabaseLogin::fromEnvironment());
        if (database::bringUpToDate(connection))
            std::cout
                << "Brought a data source of an earlier version up to date: every image is entered again.\n";
        const auto [added, enteredAgain, alreadyKnown, leftOut, refused] = database::indexStore(connection);
        std::cout << added << " added, ";
        if (enteredAgain > 0)
            std::cout << enteredAgain << " entered again by this version's rules, ";
        std::cout << alreadyKnown << " already known, " << leftOut + refused << " left out\n";
        if (refused > 0)
            return EXIT_FAILURE;
        return leftOut > 0 ? imagesLeftOut : EXIT_SUCCESS;
    } catch (const std::filesystem::filesystem_error& failure) {
        std::cerr << "kelvane-index: cannot list " << storePath() << ": " << failure.code().message() << '\n';
        return storeUnreadable;
    } catch (const std::exception& failure) {
        std::cerr << "kelvane-index: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
