#pragma once
// The listing rows of P2 shots: one row per shot, keyed by the clip name of
// the clip shown, with its name, essence path, XMP columns, duration timecode
// and, when asked for, every file of the shot on its cards (ExtraPath).
//
// The builder, the card file indexes and the XMP cache belong to one listing
// on one thread; nothing here polls an abort state. Blocks on the disk (XMP
// reads, essence lookups, card walks). Exceptions of the host's file
// utilities pass to the caller; missing XMP gives the texts MakeValue gives.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/provider_types.h"
#include "framework/xmp_column_cache.h"
#include "framework/xmp_cross_reference.h"
#include "providers/cards/p2/p2_card_file_index.h"
#include "providers/cards/p2/p2_shots.h"

namespace Vyr::P2Utils {

// The rows every P2 listing reads besides what the caller asks for: the name
// choice needs shotName and identifier.
XMPSupport::FieldBitSet P2ListingFields(const std::set<std::string>& wantedFields);

// The columns the P2 providers show by default, in display order.
std::vector<std::string> P2DefaultFieldList();

// The card file index of each contents root (normalised), made the first
// time a shot of the listing asks for it and shared by the listing's shots.
using P2CardFileIndexes = std::map<UTF16String, P2CardFileIndex>;

struct P2ContentBuilder {
    ProviderContentMap* result;
    XMPColumnCache* cache;
    std::string listedFolder;  // UTF-8
    P2CardFileIndexes cardIndexes = {};
};

// The clip XML of the shot shown for the listed folder, as a normalised path
// (no "." or ".." components): the primary when it lies in that folder (or
// the folder is empty), else the first other clip that does, else the
// primary. Paths compare in normalised form.
UTF16String GetShotClipOnCard(const P2ContentBuilder& builder, const P2ShotInfo& shot);

// Adds the shot's row to the builder's result (replacing a row of the same
// key) and records the clip shown as the shot's representative clip.
void BuildP2ContentItems(P2ContentBuilder& builder, std::pair<const std::string, P2ShotInfo>& shot);

// Sets the row's ExtraPath: the files of the shot's clips on each of its
// cards, other than the row's essence file, then the card's clip folders.
// Each card is indexed once into `indexes`, however many shots ask.
void CollectClipExtraPaths(ProviderValue& row, const P2ShotInfo& shot, P2CardFileIndexes& indexes);

}  // namespace Vyr::P2Utils
