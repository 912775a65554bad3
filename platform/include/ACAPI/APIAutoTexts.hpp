// Autotexts: the named values that texts, labels and notes embed as "<KEY>", the project's own
// Project Info fields among them, and the autotexts that the notes of dimensions and the like offer.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

#include <unordered_map>
#include <unordered_set>

// Which autotexts a listing holds. 7 is every kind: Project Info, layout, drawing, date and the
// project's custom ones.
using API_AutotextType = Int32;
constexpr API_AutotextType APIAutoText_All = 7;

// One autotext of a listing: [0] its display name, [1] its key, [2] its current value.
using API_AutotextEntry = GS::ArrayFB<GS::UniString, 3u>;

// The numeric id of an autotext of element notes (measured value, elevation, ...).
enum API_NoteAutotextID : Int32 {};

// A way an element's note appears; the listing of note autotexts may be narrowed to one.
enum API_AppearID : Int32 {};

// The project's autotexts of the given kind, in Archicad's order. APIERR_BADPARS for a null list
// or an unknown kind.
GSErrCode ACAPI_AutoText_GetAutoTexts (GS::Array<API_AutotextEntry>* autotexts, API_AutotextType type);

// Sets the value of the autotext with this key; no value clears it. APIERR_BADPARS for an empty
// key, APIERR_BADID when no autotext has the key or its value cannot be set (layout, drawing and
// date autotexts follow what they show).
GSErrCode ACAPI_AutoText_SetAnAutoText (const GS::UniString& key, const GS::Optional<GS::UniString>& value = GS::NoValue);

// Adds a custom autotext "autotext-<guid>" with the display name (UTF-8) and an empty value, at the
// end of the listing; inside an undoable step. APIERR_BADPARS for a null guid or an empty name,
// APIERR_NAMEALREADYUSED when the guid's autotext exists.
GSErrCode ACAPI_AutoText_CreateAnAutoText (const API_Guid& guid, const char* name);

// Deletes a custom autotext by its whole key ("autotext-<guid>"); inside an undoable step.
// APIERR_BADID when no custom autotext has the key (built-in ones cannot be deleted).
GSErrCode ACAPI_AutoText_DeleteAnAutoText (const char* key);

// The property autotexts, display name -> key ("PROPERTY-<definition guid>"): with a null or
// missing guid those common to every element type, with an element's guid also those of the
// element's type. APIERR_BADPARS for a null table, APIERR_BADID for a guid that names no element.
GSErrCode ACAPI_AutoText_GetPropertyAutoTextKeyTable (API_Guid* elemGuid, GS::HashTable<GS::UniString, GS::UniString>* table);

// The note autotexts that notes owned by the element type offer, each with the element types it
// is available for; an owner type whose notes offer none gives an empty map.
GSErrCode ACAPI_AutoText_GetNoteAutotexts (const API_ElemType& noteOwnerType,
										   std::unordered_map<API_NoteAutotextID, std::unordered_set<API_ElemType>>& autotexts,
										   const GS::Optional<API_AppearID>& appearId = GS::NoValue);

// The keyword of a note autotext. APIERR_BADID for an id that names none.
GSErrCode ACAPI_AutoText_GetNoteKeywordForAutotextID (API_NoteAutotextID autotextId, GS::UniString& keyword);

// The autotext flag: whether text contents read with values (on) or keys; declared with the memo
// calls as well, which it governs.
GSErrCode ACAPI_AutoText_GetAutoTextFlag (bool* autoTextFlag);
GSErrCode ACAPI_AutoText_ChangeAutoTextFlag (bool* autoTextFlag);
