// The input is all that a peer sends, from its association request on. Each one meets the same server: it is
// called KELVANE and has one indexed CT image of patient "P1". Afterwards every file of the store has to be
// readable.

#include "dicom/app/DApplication.h"
#include "dicom/net/server/CServerSocket.h"
#include "dicom/object/DFileContext.h"
#include "fuzz/ElementMutation.h"
#include "fuzz/Fuzzer.h"
#include "tests/dicom/net/support/Wire.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"
#include "tests/support/DataSource.h"

#include <numeric>
#include <thread>

namespace fuzz {
namespace {

using namespace dicom;

struct Server {
    Server() {
        application.ownAETitle = test::serverTitle;
        application.storageDir = folder / localStorageDir;
        application.fillRegistry();
        application.pool.scanStore();

        const test::SampleImage image;
        image.writeTo(application.storagePath(image.instanceUID));
        application.pool.registerStoredFile(image.instanceUID);
    }

    test::TemporaryFolder folder;
    DApplication application;
};

struct IndexedSource : test::DataSource {
    IndexedSource() : DataSource(test::Engine::SQLite) {
        test::outputOf(test::indexerIn(Server().folder.path()));
    }
};

/// Sending and receiving have a thread each, since the server may answer at length before it reads on.
void converse(std::string_view input, const ServerSettings& settings) {
    auto sockets = platform::Socket::pair();
    platform::Socket& peer = sockets.first;
    const std::jthread sender([&] {
        peer.send({std::as_bytes(std::span(input))});
        peer.endSending();
    });
    const std::jthread receiver([&] {
        for (std::array<std::byte, 4096> ignored; peer.receive(ignored) > 0;) {
        }
    });
    CServerSocket(sockets.second, settings).serve();
}

std::vector<std::string> pdusOf(std::string_view bytes) {
    std::vector<std::string> pdus;
    for (; bytes.size() > sizeof(PduHeader); bytes.remove_prefix(pdus.back().size()))
        pdus.emplace_back(
            bytes.substr(0, sizeof(PduHeader) + plainAt<PduHeader>(bytes, 0).bodyLength.value()));
    return pdus;
}

} // namespace

/// Takes a PDU for one fragment. It gets another element, or is sent twice, or is cut in two.
bool mutateStructure(std::string& input, Random& random) {
    constexpr std::size_t fragmentOffset = sizeof(PduHeader) + sizeof(DPDV);
    std::vector<std::string> pdus = pdusOf(input);
    if (pdus.empty())
        return false;
    std::string& pdu = pdus[random() % pdus.size()];
    if (plainAt<PduHeader>(pdu, 0).type != PduType::PData || pdu.size() <= fragmentOffset)
        return false;

    const auto carrying = [context = pdu[fragmentOffset - 2]](int control, std::string_view part) {
        return test::pData(test::pdv(context, test::Control(control), part));
    };
    const int control = pdu[fragmentOffset - 1] & test::lastCommand;
    std::string fragment = pdu.substr(fragmentOffset);
    if (random() % 8 != 0 && mutateAnElement(fragment, random))
        pdu = carrying(control, fragment);
    else if (const std::size_t cut = random() % fragment.size(); cut % 2 == 0)
        pdu = carrying(control & test::moreCommand, fragment.substr(0, cut)) +
              carrying(control, fragment.substr(cut));
    else
        pdu += pdu;

    input = std::accumulate(pdus.begin(), pdus.end(), std::string());
    return true;
}

void tryInput(std::string_view input) {
    static const IndexedSource source;
    const Server server;
    converse(input, server.application.serverSettings());

    for (const auto& file : std::filesystem::directory_iterator(server.application.storageDir))
        server.application.storedFile(file.path().filename().string()).read();
}

} // namespace fuzz
