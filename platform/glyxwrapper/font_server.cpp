/*
 * Answers whether a font is missing by querying fontconfig, and keeps the process-wide server that
 * callers ask. An installed server takes precedence over the default, which is built on first
 * demand. Callers share ownership, so a server replaced during a call lives until its last holder
 * lets go.
 */
#include "platform/glyxwrapper/font_server.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace GlyxWrapper {
namespace {

// Owns its own fontconfig configuration (loaded on first use). The default
// server lives until the process ends and then frees fontconfig's global
// state too, which is nobody else's in this process.
class FontconfigServer final : public FontServer {
  public:
    ~FontconfigServer() override {
        if (config_) FcConfigDestroy(config_);
        FcFini();
    }

    bool CheckIfFontMissing(const UTF16String& fontName) override {
        if (fontName.empty()) return true;
        const std::string name = oxucore::string::UTF16to8(fontName);
        // Simultaneous first callers wait for a single load. A failed load is not tried again, and
        // every name then counts as missing.
        std::call_once(loaded_, [this] { config_ = FcInitLoadConfigAndFonts(); });
        if (!config_) return true;
        // Each property gets its own query, because one pattern holding all three would demand
        // that they all match.
        for (const char* property : {FC_FAMILY, FC_POSTSCRIPT_NAME, FC_FULLNAME})
            if (HasFontWith(property, name)) return false;
        return true;
    }

  private:
    bool HasFontWith(const char* property, const std::string& name) const {
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return false;
        FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(name.c_str()));
        // The set names what to return for each font; one property is enough, as only the number
        // of fonts matters.
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = objects ? FcFontList(config_, pattern, objects) : nullptr;
        const bool found = fonts && fonts->nfont > 0;
        if (fonts) FcFontSetDestroy(fonts);
        if (objects) FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return found;
    }

    std::once_flag loaded_;
    FcConfig* config_ = nullptr;
};

std::mutex gMutex;
// Null means the default server is in use.
std::shared_ptr<FontServer> gServer;

std::shared_ptr<FontServer> DefaultServer() {
    static const std::shared_ptr<FontServer> server = std::make_shared<FontconfigServer>();
    return server;
}

}  // namespace

std::shared_ptr<FontServer> FontServer::GetInstance() {
    std::lock_guard lock(gMutex);
    return gServer ? gServer : DefaultServer();
}

std::shared_ptr<FontServer> SetFontServer(std::shared_ptr<FontServer> server) {
    std::lock_guard lock(gMutex);
    // The default is returned as itself, not as null, so the caller can always hand the result
    // back to restore the earlier server.
    std::shared_ptr<FontServer> previous = gServer ? gServer : DefaultServer();
    gServer = std::move(server);
    return previous;
}

}  // namespace GlyxWrapper
