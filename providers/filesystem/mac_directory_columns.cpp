/*
 * Holds the fixed column table and turns a caller's field names into two things a listing needs: a
 * bit set of table rows, and the mask of catalogue parts to read. A row's place in the table is
 * its identity, shared with the index enum in the header and with the bits of the set. Moving or
 * inserting a row therefore means changing the enum with it. Numbered keys run one behind their
 * rows: key "26" is row 27, which the enum calls kColumnReadAccess.
 */
#include "providers/filesystem/mac_directory_columns.h"

#include "framework/provider_constants.h"

// Joins the common prefix to `tail` while compiling, so `tail` must be a string literal. It
// carries the label's own name, '=' and the default text: "Locked=Locked" ends the key with the
// name Locked and the text Locked. The table can thus hold plain pointers to constant text, with
// nothing to build or free.
#define COLUMN_LABEL(tail) "$$$/Stravo/Provider/MacDirectory/Column/" tail

namespace Vyr {

// The named keys come from the exported field names, which are constant
// before any initialiser of this unit runs.
const MacDirectoryColumn kMacDirectoryColumns[kMacDirectoryColumnCount] = {
    {kSDKNameField, COLUMN_LABEL("Name=Name"), 0},
    {kSDKPathField, COLUMN_LABEL("FilePath=File Path"), 0},
    {kSDKExtraPathField, COLUMN_LABEL("ExtraPath=Additional File Path"), 0},
    {"02", COLUMN_LABEL("TextEncoding=Text Encoding"), 0x1},
    {"03", COLUMN_LABEL("Locked=Locked"), 0x2},
    {"04", COLUMN_LABEL("ResourceOpen=Resource Open"), 0x2},
    {"05", COLUMN_LABEL("DataOpen=Data Open"), 0x2},
    {kSDKDirectoryFlagField, COLUMN_LABEL("Directory=Directory"), 0x2},
    {"07", COLUMN_LABEL("CopyProtect=Copy Protect"), 0x2},
    {"08", COLUMN_LABEL("ForkOpen=Fork Open"), 0x2},
    {"09", COLUMN_LABEL("HardLink=Hard Link"), 0x2},
    {"10", COLUMN_LABEL("Volume=Volume"), 0x4},
    {"11", COLUMN_LABEL("ParentDirID=Parent Dir ID"), 0x8},
    {"12", COLUMN_LABEL("NodeID=Node ID"), 0x10},
    {kSDKCreationDateField, COLUMN_LABEL("CreateDate=Date Created"), 0x20},
    {"14", COLUMN_LABEL("ContentModificationDate=Date Content Modified"), 0x40},
    {"15", COLUMN_LABEL("AttributeModificationDate=Date Attribute Modified"), 0x80},
    {"16", COLUMN_LABEL("LastAccessDate=Date Last Accessed"), 0x100},
    {"17", COLUMN_LABEL("BackupDate=Date Backed Up"), 0x200},
    {"18", COLUMN_LABEL("Owner=Owner"), 0x400},
    {"19", COLUMN_LABEL("Group=Group"), 0x400},
    {"20", COLUMN_LABEL("Format=Format"), 0x400},
    {"21", COLUMN_LABEL("AccessBit7=Access Bit 7"), 0x400},
    {"22", COLUMN_LABEL("AccessBit6=Access Bit 6"), 0x400},
    {"23", COLUMN_LABEL("AccessBit5=Access Bit 5"), 0x400},
    {"24", COLUMN_LABEL("AccessBit4=Access Bit 4"), 0x400},
    {"25", COLUMN_LABEL("AccessBit3=Access Bit 3"), 0x400},
    {"26", COLUMN_LABEL("ReadAccess=Read Access"), 0x400},
    {"27", COLUMN_LABEL("WriteAccess=Write Access"), 0x400},
    {"28", COLUMN_LABEL("ExecuteAccess=Execute Access"), 0x400},
    {"29", COLUMN_LABEL("SetUID=Set UID"), 0x400},
    {"30", COLUMN_LABEL("SetGID=Set GID"), 0x400},
    {"31", COLUMN_LABEL("Sticky=Sticky"), 0x400},
    {"32", COLUMN_LABEL("UserRead=User Read"), 0x400},
    {"33", COLUMN_LABEL("UserWrite=User Write"), 0x400},
    {"34", COLUMN_LABEL("UserExecute=User Execute"), 0x400},
    {"35", COLUMN_LABEL("GroupRead=Group Read"), 0x400},
    {"36", COLUMN_LABEL("GroupWrite=Group Write"), 0x400},
    {"37", COLUMN_LABEL("GroupExecute=Group Execute"), 0x400},
    {"38", COLUMN_LABEL("OtherRead=Other Read"), 0x400},
    {"39", COLUMN_LABEL("OtherWrite=Other Write"), 0x400},
    {"40", COLUMN_LABEL("OtherExecute=Other Execute"), 0x400},
    {"41", COLUMN_LABEL("HorizontalLocation=Horizontal Location"), 0x802},
    {"42", COLUMN_LABEL("VerticalLocation=Vertical Location"), 0x802},
    {"43", COLUMN_LABEL("ColorLabel=Color Label"), 0x802},
    {"44", COLUMN_LABEL("OnDesk=On Desk"), 0x802},
    {"45", COLUMN_LABEL("Shared=Shared"), 0x802},
    {"46", COLUMN_LABEL("NoINITs=No INITs"), 0x802},
    {"47", COLUMN_LABEL("Inited=Inited"), 0x802},
    {"48", COLUMN_LABEL("CustomIcon=Custom Icon"), 0x802},
    {"49", COLUMN_LABEL("Stationary=Stationary"), 0x802},
    {"50", COLUMN_LABEL("NameLocked=Name Locked"), 0x802},
    {kSDKBundleField, COLUMN_LABEL("Bundle=Bundle"), 0x802},
    {"52", COLUMN_LABEL("Invisible=Invisible"), 0x802},
    {"53", COLUMN_LABEL("Alias=Alias"), 0x802},
    {"54", COLUMN_LABEL("TopBoundary=Top Boundary"), 0x802},
    {"55", COLUMN_LABEL("LeftBoundary=Left Boundary"), 0x802},
    {"56", COLUMN_LABEL("BottomBoundary=Bottom Boundary"), 0x802},
    {"57", COLUMN_LABEL("RightBoundary=Right Boundary"), 0x802},
    {"58", COLUMN_LABEL("FileType=File Type"), 0x802},
    {"59", COLUMN_LABEL("FileCreator=File Creator"), 0x802},
    {"60", COLUMN_LABEL("HorizontalScroll=Horizontal Scroll"), 0x1002},
    {"61", COLUMN_LABEL("VeriticalScroll=Vertical Scroll"), 0x1002},
    {"62", COLUMN_LABEL("PutAwayFolderID=Put Away Folder ID"), 0x1002},
    {"63", COLUMN_LABEL("Invalid=Invalid"), 0x1002},
    {"64", COLUMN_LABEL("CustomBadge=Custom Badge"), 0x1002},
    {"65", COLUMN_LABEL("RoutingInformation=Routing Information"), 0x1002},
    {"66", COLUMN_LABEL("Valence=Valence"), 0x2000},
    {"67", COLUMN_LABEL("DataSize=Data Size"), 0x4000},
    {"68", COLUMN_LABEL("DataDiskSpace=Data Disk Space"), 0x4000},
    {"69", COLUMN_LABEL("RsrcSize=Rsrc Size"), 0x8000},
    {"70", COLUMN_LABEL("RsrcDiskSpace=Rsrc Disk Space"), 0x8000},
    {"71", COLUMN_LABEL("WithinSharedPoint=Within Shared Point"), 0x10000},
    {"72", COLUMN_LABEL("Mounted=Mounted"), 0x10000},
    {"73", COLUMN_LABEL("SharedPoint=Shared Point"), 0x10000},
    {"74", COLUMN_LABEL("NoSeeFolders=No See Folders"), 0x20000},
    {"75", COLUMN_LABEL("NoSeeFiles=No See Files"), 0x20000},
    {"76", COLUMN_LABEL("NoMakeChanges=No Make Changes"), 0x20000},
    {"77", COLUMN_LABEL("NotOwner=Not Owner"), 0x20000},
    {"78", COLUMN_LABEL("MediaStart=Media Start"), 0},
    {"79", COLUMN_LABEL("TapeName=Tape Name"), 0},
    {"80", COLUMN_LABEL("Description=Description"), 0},
    {"81", COLUMN_LABEL("Scene=Scene"), 0},
    {"82", COLUMN_LABEL("Shot=Shot"), 0},
    {"83", COLUMN_LABEL("LogComment=Log Comment"), 0},
    {"84", COLUMN_LABEL("ProjectLocked=Project Locked"), 0},
};

#undef COLUMN_LABEL

// Asking for "58" and "67" sets bits 59 and 68 and ORs 0x802 with 0x4000, giving 0x4802. The mask
// is only added to, never cleared, so it must hold a value before the call. Listing relies on
// this: its `which_` is declared before `columns_`, so it is already 0 when the initialiser of
// `columns_` passes it here. Moving those members would let the later zeroing wipe the mask.
MacDirectoryColumnSet ComputeRequestedColumns(const std::set<std::string>& requested,
                                              CoreServices::FSCatalogInfoBitmap& catalogInfo) {
    MacDirectoryColumnSet columns;
    // Walking the table instead of the request is what makes unknown names drop out, and it bounds
    // the work at 86 look-ups. Each row needs a key, since a row missing from the initialiser
    // would have a null one, from which no std::string can be made.
    for (size_t i = 0; i < kMacDirectoryColumnCount; ++i) {
        if (!requested.count(kMacDirectoryColumns[i].key)) continue;
        columns.set(i);
        // Columns share parts, so OR is needed where adding would not do: "03" and "04" both bring
        // 0x2, and the result stays 0x2. Columns with 0, such as the path or "78", ask nothing of
        // the catalogue record, so a request for them alone leaves the mask unchanged.
        catalogInfo |= kMacDirectoryColumns[i].catalogInfo;
    }
    return columns;
}

// Returns a copy, so the caller may keep or change it. Meant for the enum's constants, as
// GetDefaultFieldList uses it; an index from elsewhere must be checked by the caller first.
std::string GetColumnKey(size_t index) {
    return kMacDirectoryColumns[index].key;
}

}  // namespace Vyr
