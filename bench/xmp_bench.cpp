// XMP columns read from a folder of small media files (half with embedded
// packets, half with sidecars), against just reading the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/xmp_value.h"
#include "platform/xmp/xmp_namespaces.h"

namespace {

using namespace Vyr::XMPSupport;
namespace fs = std::filesystem;

constexpr int kFiles = 200;

std::string Packet(int i) {
    using namespace XMPNamespaces;
    return std::string("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>") +
           "<x:xmpmeta xmlns:x=\"" + kMetaWrapper + "\"><rdf:RDF xmlns:rdf=\"" + kRDF +
           "\"><rdf:Description xmlns:xmpDM=\"" + kDynamicMedia + "\" xmlns:dc=\"" + kDC +
           "\" xmpDM:tapeName=\"Tape " + std::to_string(i) +
           "\" xmpDM:scene=\"12\" xmpDM:shotName=\"Shot\" xmpDM:logComment=\"A comment\">"
           "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">About</rdf:li></rdf:Alt>"
           "</dc:description><xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\"/>"
           "<xmpDM:duration xmpDM:value=\"300\" xmpDM:scale=\"1/25\"/>"
           "</rdf:Description></rdf:RDF></x:xmpmeta>" +
           std::string(2048, ' ') + "<?xpacket end=\"w\"?>";
}

// The APP1 segment where a JPEG keeps its packet.
std::string JPEGXMPSegment(const std::string& packet) {
    const std::string payload =
        std::string(XMPNamespaces::kXMP, sizeof XMPNamespaces::kXMP) + packet;
    const std::size_t length = payload.size() + 2;
    return std::string{'\xFF', '\xE1', static_cast<char>(length >> 8), static_cast<char>(length)} +
           payload;
}

struct Folder {
    Folder() {
        xercesc::XMLPlatformUtils::Initialize();
        root = fs::temp_directory_path() / ("vyr-xmp-bench-" + std::to_string(::getpid()));
        fs::create_directories(root);
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = root / ("clip" + std::to_string(i));
            if (i % 2) {
                Write(name + ".jpg", "\xFF\xD8" + JPEGXMPSegment(Packet(i)) + "\xFF\xDA" +
                                         std::string(8192, '\x55'));
                paths.push_back(name + ".jpg");
            } else {
                Write(name + ".MXF", "\x06\x0E\x2B\x34" + std::string(8192, '\x55'));
                Write(name + ".xmp", Packet(i));
                paths.push_back(name + ".MXF");
                sidecars.push_back(name + ".xmp");
            }
        }
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(root, ec);
        xercesc::XMLPlatformUtils::Terminate();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path root;
    std::vector<std::string> paths;
    std::vector<std::string> sidecars;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

// The peer: every file's bytes (and every sidecar's) read once, nothing parsed.
std::size_t ReadEveryByte(const Folder& folder) {
    std::size_t total = 0;
    std::vector<char> buffer(64 * 1024);
    auto readAll = [&](const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += n;
        ::close(fd);
    };
    for (const auto& p : folder.paths) readAll(p);
    for (const auto& p : folder.sidecars) readAll(p);
    return total;
}

const FieldBitSet kCatalogueFields =
    ParseFields({"description", "tapeName", "altTapeName", "startTimecode", "altTimecode", "scene",
                 "shotName", "logComment", "duration"});

void BM_ReadSameBytes(benchmark::State& state) {
    const Folder& folder = TheFolder();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEveryByte(folder));
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);

void BM_XMPExtraction(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Folder& folder = TheFolder();
    const auto readStart = Clock::now();
    constexpr int kReadPasses = 20;
    for (int i = 0; i < kReadPasses; ++i) benchmark::DoNotOptimize(ReadEveryByte(folder));
    const double readSeconds =
        std::chrono::duration<double>(Clock::now() - readStart).count() / kReadPasses;
    double extractSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const auto& path : folder.paths)
            benchmark::DoNotOptimize(MakeValue(path, kCatalogueFields));
        extractSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    state.counters["times_plain_read"] = extractSeconds / state.iterations() / readSeconds;
}
BENCHMARK(BM_XMPExtraction)->Unit(benchmark::kMillisecond);

}  // namespace
