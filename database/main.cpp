// kelvane-index: run in the server's working directory, it enters the images of object-pool/ into the data
// source, which it first brings up to date if an earlier version made it. It fails if the database does; a
// file that has to be left out is only reported.

#include "database/Indexer.h"
#include "database/Upgrade.h"
#include "dicom/app/DApplication.h"
#include "dicom/net/query/QueryDatabase.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char**) {
    if (argc > 1) {
        std::cerr << "usage: kelvane-index\n"
                     "Enters the images of ./object-pool/ into the ODBC data source QUARNEXDB.\n";
        return EXIT_FAILURE;
    }

    try {
        dicom::DApplication application;
        application.storageDir = dicom::localStorageDir;
        application.fillRegistry();

        auto connection = dicom::QueryDatabase::connect(dicom::DatabaseLogin::fromEnvironment());
        if (database::bringUpToDate(connection))
            std::cout
                << "Brought a data source of an earlier version up to date: every image is entered again.\n";
        const auto [added, alreadyKnown, leftOut, refused] = database::indexStore(connection);
        std::cout << added << " added, " << alreadyKnown << " already known, " << leftOut + refused
                  << " left out\n";
        return refused == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "kelvane-index: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
