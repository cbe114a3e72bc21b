// How a ContentProvider hears back: listing replies become arrays of
// ContentObject objects that resolve the listing's promise, and the
// volume-list and favourites notices become script events.

#include <vector>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "platform/kel/directory_registry.h"
#include "platform/kel/path_utils.h"
#include "platform/lorbase/importable_file_types.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxuscripting/script_utils.h"
#include "platform/quormedia/volume_utilities.h"
#include "scripting/content_object.h"
#include "scripting/content_provider.h"
#include "scripting/content_provider_event.h"
#include "scripting/promise_resolution.h"
#include "scripting/scripting_requests.h"

namespace Vyr::Scripting {

using oxuscripting::ScriptObjectRef;

namespace {

// The object is made in the provider's own script context. A failed creation and an object of
// another class both come out as null, since dynamic_cast passes null through, so callers need one
// test.
boost::intrusive_ptr<ContentObject> MakeContentObject(const ContentProvider& provider) {
    const ScriptObjectRef object =
        oxuscripting::utils::CreateScriptObject(provider.GetContextHdl(), "ContentObject");
    return boost::intrusive_ptr<ContentObject>(dynamic_cast<ContentObject*>(object.get()));
}

// The extra first entry of the favourites: the host's sample media folder.
boost::intrusive_ptr<ContentObject> MakeSampleMediaContentObject(const ContentProvider& provider) {
    const UTF16String folder = Kel::DirectoryRegistry::FindDirectory("tutorialfootage");
    const UTF16String name = oxucore::config::Localizer::Get().Localize(
        "$$$/Stravo/Libraries/Vyr/SampleMedia=Sample Media");
    auto sample = MakeContentObject(provider);
    if (!sample) return nullptr;
    sample->SetSourcePath(
        Kel::PathUtils::ToNormalizedPath(Kel::PathUtils::RemoveTrailingSlash(folder)));
    sample->SetDisplayName(name);
    // Set by hand, because this entry comes from no provider row. Its extension and creation date
    // stay empty.
    sample->SetIsDirectory(true);
    return sample;
}

// Gives null both for a missing field and for a value of another type, as get_if does not convert.
// The pointer leads into the row and is good only while the row lives unchanged.
const UTF16String* TextField(const FieldMap& row, const UTF16String& field) {
    const auto found = row.find(field);
    return found == row.end() ? nullptr : found->second.get_if<UTF16String>();
}

// Flags are read as text, and any text counts as set: even "0" would read as true.
bool NonEmptyTextField(const FieldMap& row, const UTF16String& field) {
    const UTF16String* text = TextField(row, field);
    return text && !text->empty();
}

// The extension as the path writes it, without its separator.
UTF16String ExtensionOf(const UTF16String& path) {
    UTF16String extension = Kel::PathUtils::GetExtensionPart(path);
    // In ".mov" the last separator is at 0, so "mov" remains; text without a separator finds
    // nothing and stays as it is.
    if (!extension.empty() && extension.find_last_of(Kel::PathUtils::kExtension) == 0)
        extension.erase(0, 1);
    return extension;
}

// Only the first provider of the registry (the plain directory provider)
// fills the directory, date and bundle fields in a form scripts can use.
bool ReadsFileFlags(const ProviderWrapper* provider) {
    const std::vector<ProviderWrapper*>& registry = ProviderHost::GetAllProviders();
    // Compares addresses, so the reply has to carry the registry's own wrapper pointer. With an
    // empty registry only a null provider matches.
    return registry.empty() ? provider == nullptr : provider == registry.front();
}

// The shared end of both reply kinds. A negative result or a reply without fields skips the whole
// block and resolves with an empty array, while an unusable row is skipped by itself and the rest
// are kept.
void DeliverContent(const ContentProvider& target, int32_t result, const UTF16String& path,
                    const ContentMap& contents, const FieldSet& fields,
                    const ProviderWrapper* provider, const PendingPromise& promise) {
    std::vector<ScriptObjectRef> objects;
    if (result >= 0 && !fields.empty()) {
        // Depends on the path alone, so the sample folder is listed even when the user has no
        // favourites, but not when the reply failed.
        if (path == kFavoritesListPath)
            if (auto sample = MakeSampleMediaContentObject(target)) objects.emplace_back(sample);
        // Asked once per reply and used for all its rows, unlike the sets ContentObject keeps
        // between calls.
        const auto importable =
            LB::ImportableFileTypeUtils::GetImportableFileExtensions(LB::kImportableFileType_Media);
        const bool readsFlags = ReadsFileFlags(provider);
        for (const auto& [key, row] : contents) {
            const UTF16String* name = TextField(row, kNameField);
            const UTF16String* itemPath = TextField(row, kPathField);
            if (!name || !itemPath) continue;
            const bool isDirectory = readsFlags && NonEmptyTextField(row, kDirectoryFlagField);
            const bool isBundle = readsFlags && NonEmptyTextField(row, kBundleField);
            const UTF16String* date = readsFlags ? TextField(row, kCreationDateField) : nullptr;
            UTF16String extension;
            // Tests the path, not the row's flag, so folders from other providers pass too and
            // keep an empty extension. For a file "/Media/clip.mov" the set is searched for "MOV",
            // and the object stores "mov".
            if (!Kel::PathUtils::IsDirectory(*itemPath)) {
                extension = ExtensionOf(*itemPath);
                if (!importable.count(oxucore::string::UpperCase(extension))) continue;
            }
            auto object = MakeContentObject(target);
            if (!object) continue;
            object->SetFileExtension(extension);
            object->SetIsDirectory(isDirectory);
            object->SetIsBundle(isBundle);
            object->SetDisplayName(*name);
            object->SetSourcePath(Kel::PathUtils::ToNormalizedPath(*itemPath));
            object->SetCreationDate(date ? *date : UTF16String());
            objects.emplace_back(object);
        }
    }
    promise.Resolve(objects);
}

}  // namespace

void ContentProvider::ReceiveMessage(const oxucore::messaging::Message& message) {
    // The script's last reference may be going on another thread right now;
    // a dying object hears nothing more.
    if (!TryAddRef()) return;
    // Takes over the reference TryAddRef just added, hence false for not adding another. It may be
    // the last one when it is released on return, so nothing may use the object after that.
    const ScriptObjectRef self(this, false);
    const oxucore::messaging::MessageID id = message.GetMessageID();
    // The id establishes the concrete message type, which the static casts below rely on. Messages
    // with other ids are ignored.
    if (id == QM::VolumeUtilities::VolumesChangedMessage::ID())
        RaiseVolumeChanged(*this);
    else if (id == GetDefaultContentMessage::ID())
        OnGetDefaultContent(static_cast<const GetDefaultContentMessage&>(message));
    else if (id == GetContentMessage::ID())
        OnGetContent(static_cast<const GetContentMessage&>(message));
    else if (id == FavoritesChanged::ID())
        RaiseFavoriteChanged(*this);
}

void ContentProvider::OnGetDefaultContent(const GetDefaultContentMessage& message) {
    // Null for missing data and for data of another class; either way the reply is not one this
    // object can settle.
    const auto data = boost::dynamic_pointer_cast<ScriptingDefaultContentRequestData>(message.data);
    if (!data) return;
    DeliverContent(*this, message.result, data->path, message.contents, message.fields,
                   message.provider, data->GetPromise());
}

void ContentProvider::OnGetContent(const GetContentMessage& message) {
    if (!message.request) return;
    // Keeps the request alive until delivery ends, because `found` is a plain pointer.
    const oxucore::classref::InterfaceRef<ProviderContentRequest> request = message.request;
    void* found = nullptr;
    // Zero means the interface was found. A request of another kind is passed over without
    // touching any promise.
    if (request->QueryInterface(ScriptingContentRequest::kInterfaceID, &found) != 0 || !found)
        return;
    DeliverContent(*this, message.result, message.path, message.contents, message.fields,
                   message.provider, static_cast<ScriptingContentRequest*>(found)->GetPromise());
}

}  // namespace Vyr::Scripting
