// Hotlinks: module and XRef source files registered in the project (nodes, nested under one
// root node per type) and the placed instances of them (elements of type Hotlink), whose content
// the project shows as proxy elements.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/HashTable.hpp"

namespace IO { class Location; }

enum API_HotlinkTypeID : Int32 {
	APIHotlink_Module = 1,
	APIHotlink_XRef   = 2
};

// Which stories of the source a node places.
enum API_HotlinkStoryRangeType : Int32 {
	APIHotlink_SingleStory = 0,	// the reference story only
	APIHotlink_AllStories  = 1
};

// What is known about a node's source file. Kept as a plain 32-bit value, so that a status
// outside the named ones can be handed over too.
using API_HotlinkSourceStatus = Int32;
constexpr API_HotlinkSourceStatus APIHotlinkSourceStatus_AuthCanceled   = -1;
constexpr API_HotlinkSourceStatus APIHotlinkSourceStatus_Missing        = 0;
constexpr API_HotlinkSourceStatus APIHotlinkSourceStatus_Available      = 1;
constexpr API_HotlinkSourceStatus APIHotlinkSourceStatus_NotAccessible  = 2;
constexpr API_HotlinkSourceStatus APIHotlinkSourceStatus_Incompatible   = 3;
constexpr API_HotlinkSourceStatus APIHotlinkSourceStatus_Offline        = 4;

constexpr Int32 API_HotlinkNameLen = 256;	// UTF-16 units, the terminating zero included

// The stories of a node's source file, filled by ACAPI_Hotlink_GetHotlinkStoryInfo.
struct API_HotlinkStoryInfo {
	short  firstStory = 0;
	short  lastStory = 0;
	Int32  storyCount = 0;		// 0: not known
	double refStoryLevel = 0.0;	// the level of the reference story in the source
};

// A hotlink node. The record owns its source location (allocated with new); the destructor
// releases it, so a record is moved, never copied.
struct API_HotlinkNode {
	API_Guid                  guid {};
	API_HotlinkTypeID         type = API_HotlinkTypeID (0);
	API_HotlinkStoryRangeType storyRangeType = APIHotlink_SingleStory;
	short                     refFloorInd = 0;
	GS::uchar_t               name[API_HotlinkNameLen] {};
	IO::Location*             sourceLocation = nullptr;
	API_HotlinkStoryInfo      storyInfo {};
	API_Guid                  parentNodeGuid {};	// read only: the node it nests under (null: the root)

	API_HotlinkNode () = default;
	API_HotlinkNode (const API_HotlinkNode&) = delete;
	API_HotlinkNode& operator= (const API_HotlinkNode&) = delete;
	API_HotlinkNode (API_HotlinkNode&& other) noexcept;
	API_HotlinkNode& operator= (API_HotlinkNode&& other) noexcept;
	~API_HotlinkNode ();
};

// Builds a node's cached content in place of reading its source file; the stand-in offers none
// and takes only a null generator.
struct API_HotlinkCacheGenerator;

// The root node under which every node of the type nests.
GSErrCode ACAPI_Hotlink_GetHotlinkRootNodeGuid (const API_HotlinkTypeID* type, API_Guid* rootNodeGuid);

// Every node below parentNodeGuid (the root included as a key) to its child nodes, in the order
// the nodes were created. APIERR_BADID for an unknown node.
GSErrCode ACAPI_Hotlink_GetHotlinkNodeTree (const API_Guid* parentNodeGuid,
											GS::HashTable<API_Guid, GS::Array<API_Guid>>* tree);

// The nodes of the type, in creation order; nodes without a placed instance only when
// *includeUnplaced is true.
GSErrCode ACAPI_Hotlink_GetHotlinkNodes (const API_HotlinkTypeID* type, GS::Array<API_Guid>* nodes,
										 bool* includeUnplaced = nullptr);

// Fills the record of the node named by node->guid (its old source location is released first).
// APIERR_BADID for an unknown node, and for a node without a placed instance unless
// *includeUnplaced is true.
GSErrCode ACAPI_Hotlink_GetHotlinkNode (API_HotlinkNode* node, bool* includeUnplaced = nullptr);

// Fills node->storyInfo from the source file of node->sourceLocation; APIERR_FILE... when it
// cannot be read.
GSErrCode ACAPI_Hotlink_GetHotlinkStoryInfo (API_HotlinkNode* node);

// Creates a node from the record (type, story range, reference story, name, source location),
// reading its content from the source file: a stand-in project file. Sets node->guid.
// APIERR_BADPARS for a bad type or no location; APIERR_FILE... (see IO) for a missing or
// unreadable file, APIERR_BADFILE... for one that is not a project file.
GSErrCode ACAPI_Hotlink_CreateHotlinkNode (API_HotlinkNode* node);

// Repoints the node at node->sourceLocation and takes the record's name and story settings;
// the content is not read again (see ACAPI_Hotlink_UpdateHotlinkCache).
GSErrCode ACAPI_Hotlink_ModifyHotlinkNode (const API_HotlinkNode* node);

// Reads the node's source file again and replaces the proxies of every placed instance from the
// new content. Nothing changes when the file cannot be read.
GSErrCode ACAPI_Hotlink_UpdateHotlinkCache (const API_Guid* nodeGuid, API_HotlinkCacheGenerator* generator = nullptr);

// Removes the node and its instances; their proxies stay as ordinary elements. Refused in a
// Teamwork project unless the hotlink management is reserved.
GSErrCode ACAPI_Hotlink_BreakHotlinkNode (const API_Guid* nodeGuid);

// Removes the node, its instances and their proxies. The same Teamwork rule.
GSErrCode ACAPI_Hotlink_DeleteHotlinkNode (const API_Guid* nodeGuid);

// The placed instances (elements of type Hotlink) of the node, in placement order.
GSErrCode ACAPI_Hotlink_GetHotlinkInstances (const API_Guid* nodeGuid, GS::Array<API_Guid>* instances);

// Proxy element of the project to the element of the source file it was made from, one entry per
// proxy of the instance. APIERR_BADID when the guid is not a placed instance.
GSErrCode ACAPI_Hotlink_GetHotlinkProxyElementTable (const API_Guid* hotlinkElementGuid,
													 GS::HashTable<API_Guid, API_Guid>* proxyElementTable);

// The status of a source file: available, missing, not accessible (no read right) or incompatible
// (not a project file).
GSErrCode ACAPI_Hotlink_GetHotlinkSourceStatus (const IO::Location* location, API_HotlinkSourceStatus* status);

// The hotlink element (instance) that holds the element; the null guid for an element that does
// not come from a hotlink. APIERR_BADID for an unknown element.
GSErrCode ACAPI_Hotlink_GetContainingHotlinkGuid (const API_Guid* elementGuid, API_Guid* hotlinkElementGuid);

// The placed instance the element belongs to; the null guid when none. APIERR_BADID for an
// unknown element.
GSErrCode ACAPI_Hotlink_GetHotLinkOwner (const API_Guid* elementGuid, API_Guid* ownerGuid);
