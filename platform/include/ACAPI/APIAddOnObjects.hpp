// Add-on objects: named blocks of bytes that an add-on keeps in the project file, and their
// reservation in a Teamwork project. Each add-on sees only the objects it created itself.
//
// An object is normal (shared in Teamwork), unique (shared; only one object of a name can exist,
// also when several members create it at once) or client-only (kept on this client, never shared
// and never reserved). Its kind is fixed at creation. Creating, changing and deleting objects are
// model changes: they need an undoable step (else APIERR_NEEDSUNDOSCOPE) and are undone with it.
//
// Errors common to the calls: APIERR_BADPARS for a null output; APIERR_BADID for a guid that names
// no object of the add-on (the null guid included).
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"
#include "GSRoot/MemoryHandles.hpp"

// The guids of the add-on's objects of every kind, in creation order.
GSErrCode ACAPI_AddOnObject_GetObjectList (GS::Array<API_Guid>* objects);

// The object's name and a fresh handle with a copy of its content (an empty content gives a
// handle of size 0); the handle is the caller's to free with BMKillHandle. Either output may be null.
GSErrCode ACAPI_AddOnObject_GetObjectContent (const API_Guid& objectId, GS::UniString* objectName, GSHandle* content);

// The object of that name and kind, compared case-sensitively; APIERR_BADNAME when the add-on has
// no object of the name among objects of that kind.
GSErrCode ACAPI_AddOnObject_GetObjectGuidFromName (const GS::UniString& objectName, API_Guid* objectId);
GSErrCode ACAPI_AddOnObject_GetUniqueObjectGuidFromName (const GS::UniString& objectName, API_Guid* objectId);
GSErrCode ACAPI_AddOnObject_GetClientOnlyObjectGuidFromName (const GS::UniString& objectName, API_Guid* objectId);

// Creates a normal or client-only object with a copy of the content (null: empty); the handle
// stays the caller's. APIERR_BADNAME for an empty name; APIERR_NAMEALREADYUSED when an object of
// any kind already has the name.
GSErrCode ACAPI_AddOnObject_CreateObject (const GS::UniString& objectName, GSConstHandle content, API_Guid* objectId);
GSErrCode ACAPI_AddOnObject_CreateClientOnlyObject (const GS::UniString& objectName, GSConstHandle content, API_Guid* objectId);

// Creates unique objects with empty content, one per name, and answers their guids in the order
// of the names; a name that already has a unique object answers that object. All or none: an
// empty name (APIERR_BADNAME) or a name of a normal or client-only object (APIERR_NAMEALREADYUSED)
// creates nothing.
GSErrCode ACAPI_AddOnObject_CreateUniqueObjectMore (const GS::Array<GS::UniString>& objectNames, GS::Array<API_Guid>* objectIds);

// Renames the object (null: keeps its name; APIERR_NAMEALREADYUSED when another object has the
// new one) and replaces its content with a copy (null: keeps its content).
GSErrCode ACAPI_AddOnObject_ModifyObject (const API_Guid& objectId, const GS::UniString* newObjectName, GSConstHandle newContent);

GSErrCode ACAPI_AddOnObject_DeleteObject (const API_Guid& objectId);

// The name Archicad shows for the object (in Teamwork's reservation lists) and the tooltip beside
// it (null: none); no flags are defined yet, so flags must be 0 (else APIERR_BADPARS). Client-only
// objects are shown nowhere: APIERR_BADID.
GSErrCode ACAPI_AddOnObject_SetUIProperties (const API_Guid* objectId, const GS::UniString* tooltip, const GS::UniString& displayName, UInt32 flags);

// The Teamwork member who holds the object; 0 when nobody does, when the project is not a
// Teamwork project, and always for a client-only object.
GSErrCode ACAPI_AddOnObject_GetTeamworkOwnerId (const API_Guid& objectId, short* ownerId);

// Teamwork reservations. Each call checks the whole list first and changes nothing when it fails:
// APIERR_REFUSEDCMD when the project is not a Teamwork project, APIERR_BADID for a guid of no
// object of the add-on. Client-only objects take no reservation and are passed over. An empty
// list does nothing and succeeds.
//
// Reserves the objects for the signed-in member; those another member holds stay theirs and are
// answered in conflicts (object to that member's id, in list order).
GSErrCode ACAPI_AddOnObject_ReserveObjects (const GS::Array<API_Guid>& objects, GS::HashTable<API_Guid, short>* conflicts);
// Gives up the signed-in member's reservations of the objects; those held by others stay.
GSErrCode ACAPI_AddOnObject_ReleaseObjects (const GS::Array<API_Guid>& objects);
// Sends a request for the objects to the members who hold them, with the mail text.
GSErrCode ACAPI_AddOnObject_RequestObjects (const GS::Array<API_Guid>& objects, const GS::UniString& mailText);
// Hands the signed-in member's reservations of the objects to another member: APIERR_BADPARS when
// no member of the project has the id, APIERR_NOTMINE for an object the signed-in member does not
// hold (client-only objects included).
GSErrCode ACAPI_AddOnObject_GrantObjects (const GS::Array<API_Guid>& objects, short toUserId);
