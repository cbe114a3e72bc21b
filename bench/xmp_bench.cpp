// XMP columns read from a folder of small media files (half with embedded
// packets, half with sidecars), against just reading the same bytes, at
// 200 files and at 10 and 100 times that.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/xmp_value.h"
#include "platform/xmp/xmp_namespaces.h"

namespace {

using namespace Vyr::XMPSupport;
namespace fs = std::filesystem;

// Only the tape name depends on `i`. The values come in three shapes: plain attributes (scene), a
// language alternative (dc:description) and elements with attributes of their own (startTimecode,
// duration). A duration of 300 at a scale of 1/25 is 12 seconds.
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
    // The explicit length keeps the zero byte that ends the signature; a string built from the
    // pointer alone would stop before it.
    const std::string payload =
        std::string(XMPNamespaces::kXMP, sizeof XMPNamespaces::kXMP) + packet;
    // The length counts its own two bytes but not the marker, and is stored high byte first: a
    // payload of 3000 bytes gives 3002, written as 0x0B 0xBA. Two bytes hold at most 65535, so the
    // payload must stay within 65533 bytes.
    const std::size_t length = payload.size() + 2;
    return std::string{'\xFF', '\xE1', static_cast<char>(length >> 8), static_cast<char>(length)} +
           payload;
}

// Owns its directory on disk and one Xerces-C initialisation, both given up in the destructor, so
// an instance must be built in place and not copied.
struct Folder {
    explicit Folder(int files) {
        xercesc::XMLPlatformUtils::Initialize();
        root = fs::temp_directory_path() /
               ("vyr-xmp-bench-" + std::to_string(::getpid()) + "-" + std::to_string(files));
        fs::create_directories(root);
        for (int i = 0; i < files; ++i) {
            const std::string name = root / ("clip" + std::to_string(i));
            // `files` counts media files only: 200 gives 100 JPEGs and 100 MXF files, and with the
            // 100 sidecars 300 files on disk.
            if (i % 2) {
                Write(name + ".jpg", "\xFF\xD8" + JPEGXMPSegment(Packet(i)) + "\xFF\xDA" +
                                         std::string(8192, '\x55'));
                paths.push_back(name + ".jpg");
            } else {
                Write(name + ".MXF", "\x06\x0E\x2B\x34" + std::string(8192, '\x55'));
                // This packet is the only XMP of the clip. The extraction is handed just the .MXF
                // path and has to find the sidecar by itself; `sidecars` serves the plain read.
                Write(name + ".xmp", Packet(i));
                paths.push_back(name + ".MXF");
                sidecars.push_back(name + ".xmp");
            }
        }
    }
    ~Folder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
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

// One folder of each size, made at its first use.
const Folder& TheFolder(int files) {
    // Map nodes do not move, so a returned reference stays valid when other sizes are added.
    // try_emplace constructs the Folder inside its node, and constructs nothing when the size is
    // already there.
    static std::map<int, Folder> folders;
    return folders.try_emplace(files, files).first->second;
}

// The peer: every file's bytes (and every sidecar's) read once, nothing parsed.
std::size_t ReadEveryByte(const Folder& folder) {
    std::size_t total = 0;
    std::vector<char> buffer(64 * 1024);
    auto readAll = [&](const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        // Ends at the end of the file (0) or on an error (-1). Each generated file is smaller than
        // the buffer.
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += n;
        ::close(fd);
    };
    for (const auto& p : folder.paths) readAll(p);
    for (const auto& p : folder.sidecars) readAll(p);
    return total;
}

// altTapeName and altTimecode are asked for although Packet writes neither, so the lookup of
// absent fields is timed too.
const FieldBitSet kCatalogueFields =
    ParseFields({"description", "tapeName", "altTapeName", "startTimecode", "altTimecode", "scene",
                 "shotName", "logComment", "duration"});

void BM_ReadSameBytes(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const Folder& folder = TheFolder(files);
    for (auto _ : state) benchmark::DoNotOptimize(ReadEveryByte(folder));
    // An item is a media file; a sidecar adds bytes to the pass but no item.
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(BM_ReadSameBytes)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_XMPExtraction(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int files = static_cast<int>(state.range(0));
    const Folder& folder = TheFolder(files);
    // A fixture whose XMP is not found would time the search for nothing.
    for (const auto& path : folder.paths) {
        if (MakeValue(path, kCatalogueFields).empty()) {
            state.SkipWithError("a file gives no XMP");
            // SkipWithError only marks the run as failed; the return is what keeps the passes
            // below from running.
            return;
        }
    }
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
    state.SetItemsProcessed(state.iterations() * files);
    // Seconds per pass over seconds per plain read: 0.5 s over 10 iterations is 0.05 s, and
    // against a read of 0.005 s the counter shows 10.
    state.counters["times_plain_read"] = extractSeconds / state.iterations() / readSeconds;
}
BENCHMARK(BM_XMPExtraction)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
