// What the attribute calls share: finding an attribute to change, the call-log key of a header,
// deleting attributes with the fallback of what referred to them, and the definition text that
// tells equal definitions apart. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

bool IsAttributeType (API_AttrTypeID type);
// Teamwork reserves attributes a type at a time, as the type's lockable object set (layers and
// layer combinations share the layer settings' set); nullptr for no attribute type.
const char* AttributeLockableSet (API_AttrTypeID type);
// The one gate of every attribute change (create, modify, delete, folders, user data): in a Teamwork
// project the signed-in member must hold the type's set, else APIERR_NOACCESSRIGHT; a solo project
// lets every change through.
GSErrCode CheckAttributeTypeEditable (API_AttrTypeID type);
// "type:guid", or "type:index" for a header without a guid.
std::string AttributeHeadKey (const API_Attr_Head& head);
// The name a header asks for: *uniStringNamePtr when one is attached, else the 8-bit name.
GS::UniString RequestedName (const API_Attr_Head& head);
// The same without copying an attached name: the attached one, else converted holds the 8-bit name.
const GS::UniString& RequestedName (const API_Attr_Head& head, GS::UniString& converted);
// The attribute of the header's type that ACAPI_Attribute_Get reads: by guid (APIERR_BADID), else
// by a positive index (APIERR_BADINDEX), else by the requested name (APIERR_BADNAME; APIERR_BADINDEX
// when the name is empty).
GSErrCode FindAttributeOfHeader (const ProjectState& project, const API_Attr_Head& head, const AttributeData*& found);
// A building material's texts from the record's pointers; a null pointer gives an empty text, or
// with keepMissing leaves the text as it is.
void TakeMaterialTexts (const API_BuildingMaterialType& record, AttributeDefinitionData& data, bool keepMissing);
// By the header's guid (any type when the header's type is 0), else by its index;
// APIERR_BADPARS / APIERR_BADID / APIERR_BADINDEX when there is none to find.
GSErrCode FindAttributeToChange (ProjectState& project, const API_Attr_Head& head, AttributeData*& found);

// What a project cannot do without: the first layer, the solid line type of index 1, what the
// project file marks, and the last attribute of a type (what refers to the type needs one left).
bool IsKeptAttribute (const ProjectState& project, const AttributeData& attribute);
// Removes the attributes that fallbacks name (all of one type) and points what referred to each at
// its replacement: elements, tool defaults, favorites, other attributes. Layer combinations drop
// the states of deleted layers; a deleted pen table in effect hands that over to the first one.
void RemoveAttributes (Session& session, API_AttrTypeID type, const std::vector<AttributeFallback>& fallbacks);
// Deletes those of the attributes that may go, with the first remaining one of the type as their
// fallback; the others stay without a word.
void DeleteAttributesOf (Session& session, API_AttrTypeID type, const std::vector<API_AttributeIndex>& indices);

// The definition as the project file holds it, without index, guid, name, times, user data and
// folder: equal texts, equal definitions.
std::string DefinitionText (const AttributeData& attribute);

// The guid the root folder of the type answers: fixed per type, never handed out by NewGuid.
API_Guid RootFolderGuid (API_AttrTypeID type);

}
