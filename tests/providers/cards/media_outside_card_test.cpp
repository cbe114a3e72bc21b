// Every card provider that names a clip's own media file, against a card
// whose media file is a link out of the card: the clip is listed as it is
// when that file is missing, never with the link's path (copying the clip
// would copy the link's target, another file of the disk). A link that stays
// on the card is media like any other.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "providers/cards/avchd/provider_avchd.h"
#include "providers/cards/canonxf/provider_canon_xf.h"
#include "providers/cards/p2/provider_p2.h"
#include "providers/cards/red/provider_red.h"
#include "providers/cards/sequences/provider_dpx.h"
#include "providers/cards/sonyhdv/provider_sony_hdv.h"
#include "providers/cards/xdcam/provider_xdcam.h"
#include "providers/cards/xdcamex/provider_xdcamex.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"

namespace {

using Vyr::Provider;
using vyrtest::TempDir;

// One provider: its card written into `dir` with one clip, and the card's
// folder and the clip's media file, both relative to the directory.
struct CardCase {
    const char* name;
    // Makes a new provider for the case. The one instance then lists three cards in turn, so state
    // it keeps between listings takes part in the test.
    std::function<std::unique_ptr<Provider>()> provider;
    // Runs once for each of the three directories of a case, so it has to build the complete card
    // from nothing and may not rely on an earlier run.
    std::function<void(const TempDir& dir)> write;
    std::string card;
    // Must name a file that `write` really creates: LinkInstead unlinks it first and fails if it
    // is not there. It is also compared as text with the listed Path, so its spelling and letter
    // case count.
    std::string media;
};

// A row added here has to pass the plain-card check of the test first. That check proves that the
// provider recognises the tree and lists the clip under `media`, which gives the later refusals
// their meaning.
std::vector<CardCase> Cases() {
    return {
        {"AVCHD playlist", [] { return std::make_unique<Vyr::ProviderAVCHD>(); },
         [](const TempDir& dir) {
             vyrtest::AVCHDCard card(dir, "card");
             card.AddClip("00000");
             card.AddPlaylist("00000.MPL", {{"00000"}});
         },
         "card", "card/BDMV/STREAM/00000.MTS"},
        {"AVCHD stream files without a playlist",
         [] { return std::make_unique<Vyr::ProviderAVCHD>(); },
         [](const TempDir& dir) { vyrtest::AVCHDCard(dir, "card").AddClip("00000"); }, "card",
         "card/BDMV/STREAM/00000.MTS"},
        {"P2 video essence", [] { return std::make_unique<Vyr::ProviderP2>(); },
         [](const TempDir& dir) {
             vyrtest::MakeP2Card(dir, "card");
             vyrtest::P2Clip clip;
             clip.name = "0001AB";
             clip.globalClipID = "G1";
             clip.duration = 300;
             // The clip names itself as Top and sets no Next, so it is a complete recording of one
             // clip and not a part of a longer one.
             clip.top = {"0001AB", "G1"};
             vyrtest::AddP2Clip(dir, "card", clip);
         },
         "card", "card/CONTENTS/VIDEO/0001AB.MXF"},
        {"XDCAM disc", [] { return std::make_unique<Vyr::ProviderXDCAM>(); },
         [](const TempDir& dir) {
             vyrtest::MakeClassicDisc(dir, "disc");
             vyrtest::AddClassicClip(dir, "disc", "C0001");
         },
         "disc", "disc/Clip/C0001.MXF"},
        {"XDCAM PROAV disc", [] { return std::make_unique<Vyr::ProviderXDCAM>(); },
         [](const TempDir& dir) {
             vyrtest::MakeProavDisc(dir, "disc");
             vyrtest::AddProavClip(dir, "disc", "C0001");
         },
         "disc", "disc/PROAV/CLPR/C0001/C0001V01.MXF"},
        {"XDCAM EX card", [] { return std::make_unique<Vyr::ProviderXDCAMEX>(); },
         [](const TempDir& dir) {
             vyrtest::WriteExClip(dir, "card", "C0001");
             vyrtest::WriteExCardIndex(dir, "card", {vyrtest::ExClipMaterial("C0001", "U1")});
         },
         "card", "card/BPAV/CLPR/C0001/C0001.MP4"},
        {"Canon XF card", [] { return std::make_unique<Vyr::ProviderCanonXF>(); },
         [](const TempDir& dir) {
             dir.WriteFile("card/CONTENTS/CLIPS001/INDEX.MIF");
             dir.WriteFile("card/CONTENTS/CLIPS001/AA0001/AA0001.XML");
             dir.WriteFile("card/CONTENTS/CLIPS001/AA0001/AA000101.MXF");
         },
         "card", "card/CONTENTS/CLIPS001/AA0001/AA000101.MXF"},
        {"HDV recording", [] { return std::make_unique<Vyr::ProviderSonyHDV>(); },
         [](const TempDir& dir) { dir.WriteFile("card/VIDEO/HVR/00_0001_2026-12-31_101500.M2T"); },
         "card", "card/VIDEO/HVR/00_0001_2026-12-31_101500.M2T"},
        {"RED clip folder", [] { return std::make_unique<Vyr::ProviderRED>(); },
         [](const TempDir& dir) { dir.WriteFile("card/A001.RDC/A001_001.R3D"); }, "card",
         "card/A001.RDC/A001_001.R3D"},
        {"DPX sequence", [] { return std::make_unique<Vyr::ProviderDPX>(); },
         [](const TempDir& dir) { dir.WriteFile("card/reel_0001.dpx"); }, "card",
         "card/reel_0001.dpx"},
    };
}

// Whether a row of the listing names `media` as its Path.
bool ListsMedia(const Provider& provider, const std::string& card, const std::string& media) {
    // Asks for the two columns Name and Path of the card folder and compares Path as exact text.
    // Both sides are built from the same TempDir, so the prefix matches and the rest has to be
    // spelled as the provider spells it.
    for (const auto& [key, row] : provider.GetContent(card, {}, {"Name", "Path"}, nullptr)) {
        const auto path = row.find("Path");
        // A row may lack a Path, hence find and the test against end. A clip listed without a Path
        // and a clip not listed at all therefore both come out as false here.
        if (path != row.end() && path->second.get<std::string>() == media) return true;
    }
    return false;
}

class MediaOutsideCardTest : public vyrtest::PlatformTest {
  protected:
    // Replaces the file at `relative` with a link to `target`.
    static void LinkInstead(const TempDir& dir, const std::string& relative,
                            const std::string& target) {
        // symlink fails when its path already exists, so the old file has to go first. unlink
        // removes a link itself and not its target, which lets the test call this twice on one
        // path. A failed assertion leaves just this helper, and the test goes on.
        ASSERT_EQ(unlink((dir / relative).c_str()), 0);
        ASSERT_EQ(symlink(target.c_str(), (dir / relative).c_str()), 0);
    }

    vyrtest::XercesSession xerces_;
};

// Each case runs on three separate cards: untouched, with the media file linked out of the card,
// and with it linked to another place on the same card. The inner blocks end the life of one
// directory before the next is made.
TEST_F(MediaOutsideCardTest, AMediaFileLinkedOutOfTheCardIsTreatedAsMissing) {
    for (const CardCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Provider> provider = c.provider();
        {
            TempDir dir;
            c.write(dir);
            // The control: without it, a provider that did not recognise the tree at all would
            // satisfy the "link out" expectations below.
            EXPECT_TRUE(ListsMedia(*provider, dir / c.card, dir / c.media)) << "plain card";
        }
        {
            TempDir dir;
            c.write(dir);
            // The target exists and lies beside the card folder, so the link is not dangling. A
            // refusal then has to come from where the link leads.
            const std::string secret = dir.WriteFile("elsewhere/secret.bin", "secret");
            LinkInstead(dir, c.media, secret);
            EXPECT_FALSE(ListsMedia(*provider, dir / c.card, dir / c.media)) << "link out";
            // The media file must show up neither under the link's own path, checked above, nor
            // under the resolved path of its target.
            EXPECT_FALSE(ListsMedia(*provider, dir / c.card, secret)) << "link out";
            // Replaces the first link with one to an absolute path outside the temporary
            // directory. The unlink inside takes away the link and leaves the earlier target in
            // place.
            LinkInstead(dir, c.media, "/etc/passwd");
            EXPECT_FALSE(ListsMedia(*provider, dir / c.card, dir / c.media)) << "system file";
        }
        {
            TempDir dir;
            c.write(dir);
            // The target lies below the card's own folder, for example card/kept/media.bin for the
            // card "card", so the link never leaves the card.
            const std::string copy = dir.WriteFile(c.card + "/kept/media.bin", "media");
            LinkInstead(dir, c.media, copy);
            // The Path expected is that of the link, where the card layout wants the media, and
            // not that of the file under kept.
            EXPECT_TRUE(ListsMedia(*provider, dir / c.card, dir / c.media)) << "link on the card";
        }
    }
}

}  // namespace
