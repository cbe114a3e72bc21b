// Packets and card documents of the shapes that once took quadratic time or
// memory far beyond their size, at sizes 10x apart, beside the plain Xerces-C
// parse of the same bytes (a SAX pass with no handler for XMP, a default DOM
// build for card XML): a struct of many fields, many top-level properties
// read for a few columns, and a card document of many elements. Each reports
// the ratio to the plain parse and the heap the parsed result keeps per part.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/xml_dom_utils.h"
#include "framework/xmp_value.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"

namespace {

using Clock = std::chrono::steady_clock;

// Names repeat after this many parts, within the parsers' name bounds.
constexpr std::size_t kDistinctNames = 1000;

struct Xerces {
    Xerces() { xercesc::XMLPlatformUtils::Initialize(); }
    ~Xerces() { xercesc::XMLPlatformUtils::Terminate(); }
};

void StartXerces() {
    static Xerces xerces;
}

std::string Packet(const std::string& attributes, const std::string& body) {
    using namespace XMPNamespaces;
    return std::string("<x:xmpmeta xmlns:x=\"") + kMetaWrapper + "\"><rdf:RDF xmlns:rdf=\"" + kRDF +
           "\"><rdf:Description rdf:about=\"\" xmlns:xmpDM=\"" + kDynamicMedia +
           "\" xmlns:f=\"urn:f\"" + attributes + ">" + body +
           "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

std::string Elements(std::size_t count) {
    std::string elements;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "f:p" + std::to_string(i % kDistinctNames);
        elements += "<" + name + ">" + std::to_string(i) + "</" + name + ">";
    }
    return elements;
}

// The floor: Xerces-C reading the packet with namespaces, no validation or
// schema and no handler.
double PlainSAXSeconds(const std::string& text) {
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    xercesc::DefaultHandler handler;
    reader->setContentHandler(&handler);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                      "plain", false);
    const auto start = Clock::now();
    reader->parse(source);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The heap in use, large blocks (which malloc maps on their own) included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void Report(benchmark::State& state, double ours, double plain, double keptBytes) {
    const double n = double(state.iterations());
    const double parts = double(state.range(0));
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["plain_ms"] = plain / n * 1e3;
    state.counters["ratio_to_plain"] = ours / plain;
    state.counters["kept_B_per_part"] = keptBytes / parts;
}

void BM_StructOfManyFields(benchmark::State& state) {
    StartXerces();
    const std::string packet =
        Packet("", "<xmpDM:duration rdf:parseType=\"Resource\">" +
                       Elements(static_cast<std::size_t>(state.range(0))) + "</xmpDM:duration>");
    double ours = 0, plain = 0, kept = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        const auto start = Clock::now();
        XMPMeta meta;
        meta.ParseFromBuffer(packet.data(), packet.size());
        std::string value;
        meta.GetStructField(XMPNamespaces::kDynamicMedia, "duration", "urn:f", "p0", &value,
                            nullptr);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        kept = std::max(kept, double(HeapInUse() - before));
        ours += seconds;
        plain += PlainSAXSeconds(packet);
        state.SetIterationTime(seconds);
    }
    Report(state, ours, plain, kept);
}

void BM_ManyTopLevelPropertiesReadForColumns(benchmark::State& state) {
    StartXerces();
    const std::string packet =
        Packet(" xmpDM:scene=\"4\"", Elements(static_cast<std::size_t>(state.range(0))));
    const Vyr::XMPSupport::FieldBitSet fields =
        Vyr::XMPSupport::ParseFields({"Name", "scene", "duration", "startTimecode"});
    double ours = 0, plain = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(Vyr::XMPSupport::MakeValue(fields, packet));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ours += seconds;
        plain += PlainSAXSeconds(packet);
        state.SetIterationTime(seconds);
    }
    Report(state, ours, plain, 0);
}

// A P2 clip document whose clip content is followed by `count` elements.
struct CardDocument {
    explicit CardDocument(std::size_t count) {
        path = std::filesystem::temp_directory_path() /
               ("vyr-markup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
        std::string body;
        for (std::size_t i = 0; i < count; ++i)
            body += "<n" + std::to_string(i % kDistinctNames) + " a=\"1\"/>";
        std::ofstream(path, std::ios::binary)
            << "<P2Main><ClipContent><ClipName>0001AB</ClipName></ClipContent>" << body
            << "</P2Main>";
    }
    ~CardDocument() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::filesystem::path path;
};

double PlainDOMSeconds(const std::filesystem::path& path) {
    xercesc::XercesDOMParser parser;
    parser.setDoSchema(false);
    const auto start = Clock::now();
    parser.parse(path.c_str());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CardDocumentOfManyElements(benchmark::State& state) {
    StartXerces();
    const CardDocument document(static_cast<std::size_t>(state.range(0)));
    const UTF16String path = oxucore::string::UTF8to16(document.path.string());
    double ours = 0, plain = 0, kept = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        const auto start = Clock::now();
        const Vyr::ParsedXMLFile parsed(path);
        if (!parsed.Root()) state.SkipWithError("the document was refused");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        kept = std::max(kept, double(HeapInUse() - before));
        ours += seconds;
        plain += PlainDOMSeconds(document.path);
        state.SetIterationTime(seconds);
    }
    Report(state, ours, plain, kept);
}

// Three sizes 10x apart from the smallest, a few runs each.
template <std::int64_t kSmallest>
void AtThreeSizes(benchmark::internal::Benchmark* shape) {
    shape->Iterations(3)
        ->Arg(kSmallest)
        ->Arg(kSmallest * 10)
        ->Arg(kSmallest * 100)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_StructOfManyFields)->Apply(AtThreeSizes<1'500>);
BENCHMARK(BM_ManyTopLevelPropertiesReadForColumns)->Apply(AtThreeSizes<6'000>);
BENCHMARK(BM_CardDocumentOfManyElements)->Apply(AtThreeSizes<3'000>);

}  // namespace
