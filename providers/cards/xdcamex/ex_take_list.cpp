#include "providers/cards/xdcamex/ex_take_list.h"

#include <iterator>

#include "framework/xml_dom_utils.h"
#include "providers/cards/xdcamex/ex_card_names.h"

namespace Vyr::XDCAMEXUtils {
namespace {

// A ref's src may carry a scheme ("urn:smpte:umid:<umid>"): the identifier
// is what follows the last ':'.
UTF16String IdentifierOfSource(const UTF16String& source) {
    const std::size_t colon = source.rfind(u':');
    return colon == UTF16String::npos ? source : source.substr(colon + 1);
}

// The refs of the first par of the first body of a <smil> document, read as
// the scanner meets them; only direct children count.
class RefReader final : public CardXMLElementVisitor {
  public:
    void StartElement(std::u16string_view name, const CardXMLAttributes& attributes,
                      std::size_t depth) override {
        if (depth == 1) {
            inSmil_ = name == kSmilElement;
        } else if (depth == 2 && inSmil_ && !bodySeen_ && name == kBodyElement) {
            bodySeen_ = inBody_ = true;
        } else if (depth == 3 && inBody_ && !parSeen_ && name == kParElement) {
            parSeen_ = inPar_ = true;
        } else if (depth == 4 && inPar_ && name == kRefElement) {
            identifiers_.push_back(IdentifierOfSource(attributes.Value(kSrcAttribute)));
            if (attributes.Value(kClipEndAttribute).empty()) complete_ = false;
        }
    }
    void EndElement(std::size_t depth) override {
        if (depth == 3) inPar_ = false;
        if (depth == 2) inBody_ = false;
    }

    std::vector<UTF16String>& Identifiers() { return identifiers_; }
    bool Complete() const { return complete_; }

  private:
    bool inSmil_ = false;
    bool bodySeen_ = false;
    bool inBody_ = false;
    bool parSeen_ = false;
    bool inPar_ = false;
    std::vector<UTF16String> identifiers_;
    bool complete_ = true;
};

}  // namespace

void ParseTakeSmil(const UTF16String& takeListPath, std::vector<UTF16String>& identifiers,
                   bool& complete) {
    CardXMLReader reader;
    ParseTakeSmil(reader, takeListPath, identifiers, complete);
}

void ParseTakeSmil(CardXMLReader& reader, const UTF16String& takeListPath,
                   std::vector<UTF16String>& identifiers, bool& complete) {
    complete = true;
    RefReader refs;
    // A list cut short or refused part of the way names nothing.
    if (!reader.Scan(takeListPath, refs)) return;
    identifiers.insert(identifiers.end(), std::make_move_iterator(refs.Identifiers().begin()),
                       std::make_move_iterator(refs.Identifiers().end()));
    complete = refs.Complete();
}

}  // namespace Vyr::XDCAMEXUtils
