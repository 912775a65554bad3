// The element listings of the current database, shared by the listing commands.
#pragma once

#include "ACAPI/APIElements.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"

using ElementListAdder = GS::ObjectState::ListAdder<GS::ObjectState>;

// What the element listings are asked for: the type (API_ZombieElemID: every type) and the
// element filter; Objects owned by other elements are left out unless includeSubElemObjects.
struct ElementListingRequest {
	API_ElemTypeID      elementType = API_ZombieElemID;
	API_ElemFilterFlags filterBits = 0;
	bool                includeSubElemObjects = false;
};

// Reads "elementType" and "filters"; an "elementType" that names no type answers its message.
GS::Optional<GS::UniString> ReadElementListingRequest (const GS::ObjectState& parameters, ElementListingRequest& request);

// The guid of the item's "databaseId"; the null guid when it has none.
API_Guid GetGuidFromDatabaseArrayItem (const GS::ObjectState& item);

// The listings of the current database. Each appends {"elementId"} items (GetSectionElements:
// {"sectionElementId", "ownerElementId", "ownerElementType"}) and answers Archicad's error.
// Section elements stand for the model elements they were generated from, except in the
// creation order and in GetSectionElements.
GSErrCode GetElementsFromCurrentDatabase (const ElementListingRequest& request, const ElementListAdder& elements);
// Each element once; the walk's normal end (APIERR_NOMORE) is no error, any other code is.
GSErrCode GetElementsInDrawOrderFromCurrentDatabase (const ElementListingRequest& request, const ElementListAdder& elements);
GSErrCode GetElementsInCreationOrderFromCurrentDatabase (const ElementListAdder& elements);
GSErrCode GetSectionElementsFromCurrentDatabase (const ElementListAdder& sectionElements);
