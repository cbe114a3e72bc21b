#include "providers/cards/xdcamex/ex_card_index.h"

#include <iterator>
#include <optional>

#include "framework/xml_dom_utils.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_system.h"
#include "providers/cards/xdcamex/ex_card_names.h"
#include "providers/cards/xdcamex/ex_card_root.h"

namespace Vyr::XDCAMEXUtils {
namespace {

// Whether the card-relative part of a Material's uri lies in `folder` (as
// "/TAKR/"); the folders above the card never decide what a record is.
bool RelativePathLiesIn(std::u16string_view relative, const UTF16String& folder) {
    for (std::size_t at = relative.find(folder); at != std::u16string_view::npos;
         at = relative.find(folder, at + 1)) {
        const std::size_t end = at + folder.size();
        if ((at == 0 || relative[at - 1] == u'/') && end < relative.size() && relative[end] == u'/')
            return true;
    }
    return false;
}

// The media file's <clip>M01.XMP sidecar as it is on disk; empty when there
// is none or the media file is not an MP4.
UTF16String FindClipSidecar(const UTF16String& mediaPath) {
    if (!EndsWithIgnoringASCIICase(mediaPath, kMediaExtension)) return {};
    const UTF16String sidecar =
        mediaPath.substr(0, mediaPath.size() - kMediaExtension.size()) + kClipSidecarSuffix;
    // Most clips have none: the clip folder's names, read once for the
    // listing, tell so without a question about the name itself.
    const auto match = oxucore::filesupport::LeafInFolder(oxucore::string::UTF16to8(sidecar));
    if (match == oxucore::filesupport::LeafMatch::kNone) return {};
    return Kel::PathUtils::GetOnDiskPath(sidecar);
}

// The Material elements of the index's first Contents element (below the
// document element), read as the scanner meets them: an index of thousands
// of clips is never held as a document. Only direct children count: the
// first Contents, its Materials, and each Material's Component and
// RelevantInfo elements.
class MaterialReader final : public CardXMLElementVisitor {
  public:
    explicit MaterialReader(const UTF16String& indexPath)
        : indexPath_(indexPath), root_(GetCardRoot(indexPath)) {}

    void StartElement(std::u16string_view name, const CardXMLAttributes& attributes,
                      std::size_t depth) override {
        if (depth == 2 && !contentsSeen_ && name == kContentsElement) {
            contentsSeen_ = inContents_ = true;
        } else if (depth == 3 && inContents_ && name == kMaterialElement) {
            StartMaterial(attributes);
        } else if (depth == 4 && material_) {
            if (name == kComponentElement)
                ReadComponent(attributes);
            else if (name == kRelevantInfoElement)
                ReadRelevantInfo(attributes);
        }
    }
    void EndElement(std::size_t depth) override {
        if (depth == 3 && material_) {
            records_.push_back(std::move(*material_));
            material_.reset();
        } else if (depth == 2) {
            inContents_ = false;
        }
    }

    std::vector<ExClipRecord>& Records() { return records_; }

  private:
    UTF16String Resolved(const CardXMLAttributes& attributes) const {
        return ResolveCardUri(root_, attributes.Value(kUriAttribute));
    }
    void StartMaterial(const CardXMLAttributes& attributes) {
        material_.emplace();
        ExClipRecord& record = *material_;
        record.mediaProPath = indexPath_;
        record.umid = attributes.Value(kUmidAttribute);
        record.materialPath = Resolved(attributes);
        // What the uri names below the card root.
        const std::u16string_view relative =
            record.materialPath.empty()
                ? std::u16string_view()
                : std::u16string_view(record.materialPath).substr(root_.size());
        if (RelativePathLiesIn(relative, kTakeFolder))
            record.kind = kExTakeRecord;
        else if (RelativePathLiesIn(relative, kClipFolder))
            record.kind = kExClipRecord;
        componentSeen_ = relevantInfoSeen_ = false;
    }
    // A clip's media file is its first Component; a take names each piece
    // in a Component of its own.
    void ReadComponent(const CardXMLAttributes& attributes) {
        ExClipRecord& record = *material_;
        if (record.kind == kExTakeRecord) {
            record.componentUmids.push_back(attributes.Value(kUmidAttribute));
        } else if (record.kind == kExClipRecord && !componentSeen_) {
            record.componentPath = Resolved(attributes);
            record.duration = ParseUnsignedDecimal(attributes.Value(kDurationAttribute));
            record.xmpPath = FindClipSidecar(record.componentPath);
        }
        componentSeen_ = true;
    }
    // A take's files are its first RelevantInfo; a clip's are typed, a later
    // one of a type in place of an earlier one.
    void ReadRelevantInfo(const CardXMLAttributes& attributes) {
        ExClipRecord& record = *material_;
        if (record.kind == kExTakeRecord) {
            if (!relevantInfoSeen_) record.relevantInfoPath = Resolved(attributes);
        } else if (record.kind == kExClipRecord) {
            const UTF16String type = attributes.Value(kTypeAttribute);
            UTF16String* target = type == kBiMType   ? &record.bimPath
                                  : type == kPPNType ? &record.ppnPath
                                  : type == kXMLType ? &record.relevantInfoPath
                                                     : nullptr;
            if (target) *target = Resolved(attributes);
        }
        relevantInfoSeen_ = true;
    }

    const UTF16String& indexPath_;
    const UTF16String root_;
    bool contentsSeen_ = false;
    bool inContents_ = false;
    std::optional<ExClipRecord> material_;
    bool componentSeen_ = false;
    bool relevantInfoSeen_ = false;
    std::vector<ExClipRecord> records_;
};

}  // namespace

void ParseMediaPro(const UTF16String& indexPath, std::vector<ExClipRecord>& records) {
    CardXMLReader reader;
    MaterialReader materials(indexPath);
    // A file cut short or refused part of the way adds nothing.
    if (!reader.Scan(indexPath, materials)) return;
    records.insert(records.end(), std::make_move_iterator(materials.Records().begin()),
                   std::make_move_iterator(materials.Records().end()));
}

}  // namespace Vyr::XDCAMEXUtils
