// The in-memory Archicad project behind the ACAPI calls. Internal to acplatform.
//
// ProjectState is what an undoable step rolls back: a value that copies cheaply, because
// elements are shared and replaced, never changed in place. Session holds what an undo does not
// touch: the current database, the active story, the undo journal and the event handlers.
#pragma once

#include "ACAPI/APICategories.hpp"
#include "ACAPI/APIStories.hpp"
#include "ACAPI/APIProjectSettings.hpp"
#include "ACAPI/APIPlaceAndSun.hpp"
#include "ACAPI/APIPreferences.hpp"
#include "ACAPI/APIDimensionStandards.hpp"
#include "ACAPI/API3DStyles.hpp"
#include "ACAPI/API3DFilterAndCut.hpp"
#include "ACAPI/APIGridSettings.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIView3D.hpp"
#include "ACAPI/APILayouts.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "ACAPI/APIGraphicalOverrides.hpp"
#include "ACAPI/IFCObjectAccessor.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/ViewAndRendering.hpp"
#include "Core/ElementMap.hpp"
#include "Core/ElementOrder.hpp"
#include "Core/IndexedList.hpp"
#include "Core/InlineList.hpp"
#include "Core/SharedIndexedList.hpp"
#include "Core/StoredAttributeRecord.hpp"
#include "Core/StoredRecord.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ACAPI::Element {
struct OpeningState;
}

namespace acstub::model {

// An element as the project keeps it. The record comes last: the element store keeps each element
// in a block that ends where its own type's record ends (ReplaceElement), so a project of many
// elements does not carry the largest record's size for each. Copies are whole ElementData.
struct ElementData {
	ElementData () = default;
	ElementData (const StoredRecord& element, ElementMemoData memo = {}, const API_Guid& database = APINULLGuid, bool locked = false)
		: memo (std::move (memo)), database (database), locked (locked), element (element)
	{
	}
	// Builds the element in a block that ends with its own record (the Elements domain).
	struct InCompactBlock {};
	ElementData (InCompactBlock, ElementData&& other);
	ElementData (const ElementData&) = default;
	ElementData (ElementData&&) = default;
	ElementData& operator= (const ElementData&) = default;
	ElementData& operator= (ElementData&&) = default;

	ElementMemoData memo;
	API_Guid        database;	// null: the floor plan
	bool            locked = false;	// locked with Edit > Locking: changes are refused
	UInt32          creationIndex = 0;	// its place in the creation order, given by PutElement (PartsOf sorts by it)
	std::shared_ptr<const ACAPI::Element::OpeningState> opening;	// Opening elements (the ObjectAPI domain)
	StoredRecord    element;	// header + the type's own record; last, see above
};

using ElementPtr = std::shared_ptr<const ElementData>;
// Lists of guids by element (what lives in it, what goes with it ...), kept by the element store.
// Nearly every list names one or two elements, which it holds inline.
using ElementGuidList = InlineList<API_Guid, 2>;
using GuidListIndex = SharedBucketMap<ElementGuidList, API_Guid, BucketKind::Flat>;

// The value an element or attribute holds of its own for a definition; a definition without one
// reads as its default (or, for a built-in, as worked out from the model).
struct StoredPropertyValue {
	API_Guid          definition;
	API_PropertyValue value;
};

// The classification item a target has in one system.
struct ClassificationChoice {
	API_Guid system;
	API_Guid item;
};

// The user data block an add-on attaches to a group, an attribute or an element, as Archicad keeps it.
struct StoredUserData {
	Int16             dataVersion  = 0;
	UInt16            platformSign = 0;
	UInt32            flags        = 0;
	bool              hasData      = false;	// false: the block has no data handle
	std::vector<char> data;
};

// An attribute's record, its name and (AttributeDefinitionData) its lists and extra data, with
// what the attribute carries beside its definition: user data and its folder.
struct AttributeData : AttributeDefinitionData {
	StoredAttributeRecord attribute;	// the header and the type's own record, without pointers
	GS::UniString name;
	std::optional<StoredUserData> userData;	// none: the attribute holds no user data
	API_Guid      folder = APINULLGuid;		// null: the root folder of its type
	bool          undeletable = false;		// the project file marks it as one the project cannot do without
};

// A folder of an attribute type's tree; the root folder of each type is no entry of its own.
struct AttributeFolderData {
	API_Guid      guid;
	API_Guid      parent = APINULLGuid;	// null: the root folder
	GS::UniString name;
};

// Folders are found by guid and, as a name, by their parent and own name: siblings never share one.
struct AttributeFolderKeys {
	static API_Guid GuidOf (const AttributeFolderData& folder) { return folder.guid; }
	static std::string NameOf (const AttributeFolderData& folder) { return ChildKey (folder.parent, folder.name); }
	static std::string ChildKey (const API_Guid& parent, const GS::UniString& name);
};
using AttributeFolderList = IndexedList<AttributeFolderData, AttributeFolderKeys>;	// creation order

// A deleted attribute and the one that took its place in whatever referred to it.
struct AttributeFallback {
	API_AttrTypeID     type;
	API_AttributeIndex deleted;
	API_AttributeIndex replacement;
};

// Attribute names are found regardless of letter case, as Archicad finds them.
struct AttributeKeys {
	static API_Guid GuidOf (const AttributeData& attribute) { return attribute.attribute.header.guid; }
	static std::string NameOf (const AttributeData& attribute) { return AttributeNameKey (attribute.name); }
	// The name's lower-case UTF-8 form.
	static std::string AttributeNameKey (const GS::UniString& name);
};
using AttributeList = IndexedList<AttributeData, AttributeKeys, std::deque<AttributeData>>;	// ascending index

struct DatabaseKeys {
	static API_Guid GuidOf (const API_DatabaseInfo& database) { return database.databaseUnId.elemSetId; }
};
struct NavigatorItemKeys {
	static API_Guid GuidOf (const API_NavigatorItem& item) { return item.guid; }
};

// The navigator's trees (the Navigator domain): each item's parent (null for the root of a tree)
// and each item's children in their order. Every item of the navigator has its entry in parentOf.
struct NavigatorTree {
	std::unordered_map<API_Guid, API_Guid> parentOf;
	std::unordered_map<API_Guid, std::vector<API_Guid>> childrenOf;
	std::unordered_map<API_Guid, std::vector<API_Guid>> itemsOfDatabase;	// by database guid, in the order made
	std::vector<API_Guid> roots;	// the items without a parent, in the order they were made
};

// Where the stand-in's navigator behaves as Archicad's does, each a switch a project file sets per
// item (the item's "quirks"); an item without an entry has the defaults.
struct NavigatorQuirks {
	bool      ignoresReorderInParent = true;	// a move to another place in the same parent is accepted, not done
	bool      ignoresChanges = false;	// a name, ID or layout number change is accepted, not applied
	bool      staysAfterDeletion = false;	// a deletion answers success and the item stays (an unreserved one in Teamwork)
	GSErrCode deletionError = 0;	// what a deletion answers instead of deleting, 0 for none
};

// What an add-on viewpoint holds beyond its Project Map item of the same guid, whose place in the
// tree is the viewpoint's (Navigator/AddOnViewpointCalls.cpp): the item shows its display name and ID.
struct AddOnViewpointData {
	API_NavigatorAddOnViewPointTypeID type = API_NavigatorAddOnViewPointUndefinedID;
	GS::UniString displayId;
	GS::UniString displayName;
	UInt32        viewSettingsFlags = 0;
	std::string   data;		// the attached bytes; empty: none
};

// A layout's or master layout's settings; info.customData stays null, the values are kept here
// in their order (field guid, value).
struct StoredLayoutSettings {
	API_LayoutInfo info {};
	std::vector<std::pair<API_Guid, GS::UniString>> customData;
};

// A custom field of the Layout Book's Book Settings (Layout Info).
struct LayoutCustomField {
	API_Guid      guid;
	GS::UniString name;
};
struct LayoutCustomFieldKeys {
	static API_Guid GuidOf (const LayoutCustomField& field) { return field.guid; }
};

struct FontData {
	GS::UniString name;
	double        capitalFactor;
};

// One library part of the loaded libraries, with its defaults (the Library domain).
// A listing descriptor that a property object part declares (status 0 normal, 1 deleted, 2 local).
struct PropertyObjectDescriptor {
	Int32 setIndex = 0;
	Int32 index = 0;
	short status = 0;
};

// How property objects of the old listing reach an element or a tool default: those whose
// criteria match (when linked by criteria) and one assigned individually (0: none).
struct PropertyObjectLinks {
	bool  linkByCriteria = false;
	Int32 individual = 0;
};

// The sections of a part file beside its parameters: what GDL scripts, metadata, pictures and
// custom sections a part holds (the Library domain's part files, Library/PartFiles.hpp).
enum class PartScript : int {
	Master, Parameter, TwoD, ThreeD, Properties, Interface, ForwardMigration, BackwardMigration, Count
};

struct PartSymbolLine {
	API_Coord begC {};
	API_Coord endC {};
	bool operator== (const PartSymbolLine& other) const
	{
		return begC.x == other.begC.x && begC.y == other.begC.y && endC.x == other.endC.x && endC.y == other.endC.y;
	}
};

struct PartCustomSection {
	Int16       dataVersion = 0;
	std::string bytes;
	bool operator== (const PartCustomSection& other) const { return dataVersion == other.dataVersion && bytes == other.bytes; }
};

// What a part file holds beyond the record and the parameters. Pictures are PNG bytes.
struct PartContent {
	std::array<std::string, static_cast<size_t> (PartScript::Count)> scripts;
	// Sections the file holds with no text: an emptied script is kept, a deleted one is not.
	std::array<bool, static_cast<size_t> (PartScript::Count)> emptyScripts {};
	bool        isSubtype = false;
	bool        uiDefault = false;
	bool        hierarchicalPagesUsed = false;
	std::string author, keywords, license, licenseVersion, password;
	std::string preview, darkPreview;
	std::vector<std::string> gdlPictures, darkGdlPictures;
	std::vector<PartSymbolLine> symbolLines;
	std::map<std::pair<UInt32, UInt16>, PartCustomSection> customSections;
	Int32       fileKind = 0;		// 0 an object, 1 an image, 2 a text, 3 a binary list criterion
};

// A port of an MEP component part: where it sits and faces in the placed instance's frame (x along
// the instance's direction, y along its rotation vector), its section and flow.
struct LibraryPartMEPPort {
	std::string name;
	API_Coord3D offset {};
	API_Coord3D direction { 1.0, 0.0, 0.0 };
	Int32       shape = 1;
	double      width = 0.0;
	double      height = 0.0;
	Int32       flowDirection = 0;
};

struct LibraryPartData {
	API_LibPart                 part;
	// Where the part was loaded from: its file (empty for a part the project holds without one), and
	// the file it was copied from into the embedded library (empty: none).
	std::string                 file;
	std::string                 origin;
	// False for an index whose part is no longer in the loaded libraries: the index stays taken, so
	// that placed elements keep naming the part they were placed with.
	bool                        loaded = true;
	bool                        editable = true;		// false in a read-only library or a package
	bool                        placeable = true;
	PartContent                 content;
	UInt64                      revision = 0;		// grows whenever the part is loaded from its file again
	double                      a = 0.0;
	double                      b = 0.0;
	std::vector<StoredAddPar>   params;
	// What a placed object or lamp takes from its part, whatever it is given.
	API_Coord                   offset {};						// of the symbol's origin from the insertion point
	Int32                       fixedAngle = 0;
	API_RGBColor                lightColor { 1.0, 1.0, 1.0 };	// lamps
	// The 2D hotspots in the part's own coordinates; none: the corners and centre of its A x B box.
	std::optional<std::vector<API_Coord>> hotspots;
	// The parameter script: value lists by parameter name, and parameters derived from others.
	std::map<std::string, ParameterValueList> valueLists;
	std::vector<DerivedParameter> derived;
	// A property object (kind APILib_SpecID): the element types its criteria match, and its descriptors.
	std::vector<Int32>          criteriaTypes;
	std::vector<PropertyObjectDescriptor> descriptors;
	// An MEP component part: the tool it serves ("Terminal", "Equipment" ...; empty: none), the
	// domain of its ports, and the ports each placed instance gets, in the instance's frame.
	std::string                 mepKind;
	Int32                       mepDomain = 0;
	std::vector<LibraryPartMEPPort> mepPorts;
};

// One element category with its values, in Archicad's order (the Categories domain).
struct CategoryData {
	API_ElemCategory                   category;
	std::vector<API_ElemCategoryValue> values;
};

// The value chosen in one category.
struct CategoryChoice {
	API_Guid category;
	API_Guid value;
};

// A link an add-on recorded from one element to another, with the add-on's own flags.
struct ElementLink {
	API_Guid to;
	UInt32   flags = 0;
};

// A trim of a construction element by a roof or shell, with the trim type's four-character code.
struct ElementTrim {
	API_Guid element;
	API_Guid trimmingElement;
	Int32    type = 0;
};

// An element of another add-on (API_ExternalElemID, the Hierarchy domain): only its header and its
// subelements, each a record with a memo of its own.
struct ExternalSubelementData {
	API_Element     element;
	ElementMemoData memo;
};

struct ExternalElementData {
	API_Elem_Head                       header;
	std::vector<ExternalSubelementData> subelements;
};

struct ExternalElementKeys {
	static API_Guid GuidOf (const ExternalElementData& external) { return external.header.guid; }
};

// The tool defaults and favorites (the Defaults domain); shared and replaced like elements.
struct ToolDefaultData;
struct FavoriteData;
using ToolDefaultPtr = std::shared_ptr<const ToolDefaultData>;
using FavoritePtr = std::shared_ptr<const FavoriteData>;

// A folder of the Favorites palette; the root (RootFavoriteFolder) has no name and no parent.
// Sibling names may repeat. Ids are never reused while the stand-in runs, so a handle onto a
// deleted folder or favorite never reaches a newer one.
constexpr UInt64 RootFavoriteFolder = 1;

struct FavoriteFolderData {
	UInt64              id = RootFavoriteFolder;
	GS::UniString       name;
	UInt64              parent = 0;			// 0 for the root
	std::vector<UInt64> subFolders;			// folder ids, in palette order
	std::vector<UInt64> favorites;			// favorite ids, in palette order
};

// The folder tree beside the favorites list, and the tables that find a favorite by its name and
// by its id (positions in the list); kept by the Defaults domain's store calls.
struct FavoriteTree {
	std::unordered_map<UInt64, FavoriteFolderData> folders { { RootFavoriteFolder, FavoriteFolderData {} } };
	std::unordered_map<std::string, size_t>        byName;	// UTF-8 name
	std::unordered_map<UInt64, size_t>             byId;
};

// The hotlink nodes and the ties of proxy elements to their source elements (the Hotlinks domain);
// replaced, never changed in place. Null: no hotlinks.
struct HotlinkData;
using HotlinkDataPtr = std::shared_ptr<const HotlinkData>;

// The add-on objects of the add-ons (the AddOnObjects rows of the Teamwork domain); replaced, never
// changed in place. Null: none.
struct AddOnObjectsData;
using AddOnObjectsPtr = std::shared_ptr<const AddOnObjectsData>;

// Revision issues, changes and document revisions with their custom fields (the Revisions
// domain); replaced, never changed in place. Null: none.
struct RevisionData;
using RevisionDataPtr = std::shared_ptr<const RevisionData>;

// The Issue Manager's issues with their comments and attached elements (the Markups domain);
// replaced, never changed in place. Null: none.
struct MarkupData;
using MarkupDataPtr = std::shared_ptr<const MarkupData>;
// The keynote folders and items below the hidden root (the Keynotes domain); replaced, never
// changed in place. Null: an empty root.
struct KeynoteData;
using KeynoteDataPtr = std::shared_ptr<const KeynoteData>;
// The design option sets, options, combinations, the default and which option each element is
// in (the DesignOptions domain); replaced, never changed in place. Null: none.
struct DesignOptionData;
using DesignOptionDataPtr = std::shared_ptr<const DesignOptionData>;
// The property values attributes hold, by attribute guid (the Properties domain); replaced, never
// changed in place. Null: none.
struct AttributePropertyValueData;
using AttributePropertyValuesPtr = std::shared_ptr<const AttributePropertyValueData>;

// What a hotlink source file holds of design options, by name only (the Hotlinks domain keeps it
// per node; the DesignOptions domain reads it out of a project): its sets in order with their
// options' names, its combinations' names, and the option of each source element.
struct HotlinkDesignOptionSet {
	std::string              name;
	std::vector<std::string> options;
};
struct HotlinkDesignOptionContent {
	std::vector<HotlinkDesignOptionSet> sets;
	std::vector<std::string>            combinations;
	// The active options of each combination, as {set name, option name}, in the combinations' order.
	std::vector<std::vector<std::pair<std::string, std::string>>> combinationOptions;
	// Source elements in an option: {set name, option name}; elements in no option are left out,
	// those whose option was deleted have an empty set name.
	std::unordered_map<API_Guid, std::pair<std::string, std::string>> elementOptions;
};
// What a hotlink node shows of them: 0 the main model only, 1 the chosen option of each set, 2 the
// chosen combination's options.
struct HotlinkDesignOptionFilter {
	Int32                                        mode = 0;
	std::vector<std::pair<std::string, std::string>> activeOptions;	// {set name, option name}, one per set at most
	std::string                                  activeCombination;	// empty: none
};
// The MEP model beside its external elements (the MEP domain); replaced, never changed in place.
// Null: no MEP content.
struct MEPData;
using MEPDataPtr = std::shared_ptr<const MEPData>;
// The structural analytical model's settings, releases and stretches (the Analytical
// domain); replaced, never changed in place. Null: the defaults, with no stored data.
struct AnalyticalData;
using AnalyticalDataPtr = std::shared_ptr<const AnalyticalData>;
// The structural analysis load groups, cases and combinations (the Analytical domain's load data);
// replaced, never changed in place. Null: none.
struct AnalyticalLoadData;
using AnalyticalLoadDataPtr = std::shared_ptr<const AnalyticalLoadData>;

// The numbers after a tool's automatic Element ID prefix ("W-") that the project's elements of its
// type carry, with how many carry each: kept up to date by the element store once looked up, so
// the next ID never needs a look through the project, also after the highest one is renamed.
// The numbers are spread over buckets that the copies of the project (the undo history) share, as
// the element buckets are: a step copies the few buckets it changes, not every number in use.
class AutomaticIdCounter {
public:
	explicit AutomaticIdCounter (std::string prefix) : prefix (std::move (prefix)) {}

	const std::string& Prefix () const { return prefix; }
	long Highest () const { return highest; }
	// How many elements carry the number; 0 is never counted.
	size_t CountOf (long number) const;
	void Add (long number);
	void Remove (long number);

private:
	// Ascending by number, with how many carry each.
	using Bucket = std::vector<std::pair<long, size_t>>;
	static constexpr size_t BucketCount = 256;
	static size_t BucketOf (long number) { return size_t ((UInt64 (number) * 0x9E3779B97F4A7C15ull) >> 56); }
	Bucket& OwnBucket (size_t index);

	std::string                                      prefix;
	std::array<std::shared_ptr<Bucket>, BucketCount> buckets;
	long                                             highest = 0;
};

// Whether new zones get a label, and the Label Favorite they get.
struct ZoneLabelingData {
	bool                         automatic = false;
	std::optional<GS::UniString> favorite;
};

// An element group (the Elements domain): its direct members (elements or groups) in group order
// and the one user data block an add-on may attach to it.
struct GroupData {
	API_Guid                      guid;
	std::vector<API_Guid>         members;
	std::optional<StoredUserData> userData;	// none: no block attached
};

struct GroupKeys {
	static API_Guid GuidOf (const GroupData& group) { return group.guid; }
};

// The groups with, for each element or group that is a member, the group that holds it: the
// Elements domain changes members through the groups' own calls alone, which keep both. Both are
// shared with the undo history piece by piece.
struct GroupStore {
	SharedIndexedList<GroupData, GroupKeys> list;		// creation order
	SharedBucketMap<API_Guid>               holders;	// member -> its group
};

// An element set (the Elements domain): its members in order, its user data block, the add-on
// that made it (empty: the add-on that runs) and, once deleted, a tombstone in its place.
struct ElementSetData {
	API_Guid              guid;
	std::vector<API_Guid> members;
	Int16                 dataVersion = 0;
	UInt16                platformSign = 0;
	UInt32                flags = 0;
	std::string           data;		// the bytes of the data handle
	std::string           owner;
	bool                  deleted = false;
};

struct ElementSetKeys {
	static API_Guid GuidOf (const ElementSetData& set) { return set.guid; }
};

// The web link of an element: UTF-8 texts within Archicad's 511 and 255 bytes.
struct URLReferenceData {
	std::string url;
	std::string description;
};

// A solid element link: the operator cuts, intersects or adds to the target with the operation's
// four-character code; flags of the link and the stand-in time it was made.
struct SolidLinkData {
	API_Guid target;
	API_Guid operatorElem;
	Int32    operation = 0;
	UInt32   flags = 0;
	UInt64   time = 0;
};

// A Project Info autotext value the user set, or a custom autotext ("autotext-<guid>") with its
// name (the Project domain; layout, drawing and date autotexts are worked out, never kept).
struct AutoTextData {
	GS::UniString key;
	GS::UniString name;		// customs only: built-in ones are named by their table
	GS::UniString value;
};

// A property group of the project's own (the built-in groups are a fixed table of the Properties
// domain).
struct PropertyGroupKeys {
	static API_Guid GuidOf (const API_PropertyGroup& group) { return group.guid; }
};

// A property definition of the project's own (the built-in ones are a fixed table). Besides its
// availability (classification items), a definition read from an older project file may name the
// element types it applies to whatever their classification ("elementTypes").
struct PropertyDefinitionData {
	API_PropertyDefinition      definition;
	std::vector<API_ElemTypeID> elementTypes;
};

struct PropertyDefinitionKeys {
	static API_Guid GuidOf (const PropertyDefinitionData& data) { return data.definition.guid; }
};

// A classification system and its top-level items in order (the Classifications domain).
struct ClassificationSystemData {
	API_Guid              guid;
	GS::UniString         name;
	GS::UniString         description;
	GS::UniString         source;
	GS::UniString         editionVersion;
	Int16                 year = 0;		// the edition date; 0: none
	UInt8                 month = 0;
	UInt8                 day = 0;
	std::vector<API_Guid> rootItems;
};

// A classification item: its id (the code shown, such as "21.1"), its place in its system's tree
// and its children in order.
struct ClassificationItemData {
	API_Guid              guid;
	API_Guid              system;
	API_Guid              parent;	// null: a top-level item
	GS::UniString         id;
	GS::UniString         name;
	GS::UniString         description;
	std::vector<API_Guid> children;
	// The targets the project does not offer the item for (the Classification Manager's
	// visibility); an item is offered for everything else.
	std::vector<API_ElemTypeID> hiddenForElementTypes;
	std::vector<API_AttrTypeID> hiddenForAttributeTypes;
};

struct ClassificationSystemKeys {
	static API_Guid GuidOf (const ClassificationSystemData& system) { return system.guid; }
};
struct ClassificationItemKeys {
	static API_Guid GuidOf (const ClassificationItemData& item) { return item.guid; }
};

struct ClassificationStore {
	IndexedList<ClassificationSystemData, ClassificationSystemKeys> systems;	// creation order
	IndexedList<ClassificationItemData, ClassificationItemKeys>     items;	// creation order; trees by the lists
};

// The elements classified with one item, in the order they got it. An element taken off leaves a
// hole (null) that a later compaction closes, so a change costs what it changes.
struct ClassifiedElements {
	std::vector<API_Guid>                order;
	std::unordered_map<API_Guid, size_t> at;	// position in order
};

// Puts the choice in place of the one the list holds in the choice's system (appended when none).
void ChooseClassification (std::vector<ClassificationChoice>& choices, const ClassificationChoice& choice);
// The choice of the item, its system taken from the store; none when no system holds the item.
std::optional<ClassificationChoice> ClassificationChoiceOf (const ClassificationStore& store, const API_Guid& item);

// A field of a Project Info group (the Project domain): a built-in one shows the Project Info
// autotext of its key, name and value alike; a custom one keeps its own.
struct ProjectInfoFieldData {
	API_Guid      guid;
	GS::UniString autoTextKey;	// built-in fields ("PROJECTNAME" ...); empty: a custom field
	GS::UniString name;			// custom fields
	GS::UniString value;		// custom fields
};

struct ProjectInfoGroupData {
	API_Guid                          guid;
	GS::UniString                     name;
	std::vector<ProjectInfoFieldData> fields;
};

// Where the project lies, its survey point, its Project Notes and the last 3D default level of
// each element type (the Project domain).
struct ProjectSettingsData {
	API_GeoLocation               geoLocation;
	bool                          surveyPointVisible = false;
	bool                          surveyPointLocked = false;
	API_ProjectNoteInfo           notes {};
	std::map<Int32, double>       last3DDefaultLevels;	// by element type id; none: 0
};

// The place settings beside the location (which is the geo location's) and the light of the sun
// (the Project domain); a new project has these values.
struct PlaceAndSunData {
	UInt16      year = 2026;
	UInt16      month = 6;
	UInt16      day = 21;
	UInt16      hour = 12;
	UInt16      minute = 0;
	UInt16      second = 0;
	bool        daylightSaving = false;
	short       timeZoneInMinutes = 0;
	short       timeZoneOffset = 0;
	API_SunInfo sun { { 1.0, 1.0, 1.0 }, 100, { 0.5, 0.5, 0.5 }, 30 };
};

// The Working Units, Dimensions, Calculation Units and Zones pages of the Project Preferences
// (the Project domain; Project/PreferenceRecords.hpp reads and writes them).
struct ProjectPreferencesData {
	API_WorkingUnitPrefs workingUnits;
	API_DimensionPrefs   dimensions;
	API_CalcUnitPrefs    calcUnits;
	API_ZonePrefs        zones;

	ProjectPreferencesData ();	// the metric pages of a new project
};

// A dimension standard of the project (the Project domain): its name, its guid and its formats
// (the record's index and name are left unset).
struct DimensionStandardData {
	GS::UniString              name;
	API_Guid                   guid;
	API_DimensionStandardsType formats {};
};

// The 3D window's cut planes (the View3D domain): the record as Archicad keeps it (its shapes
// handle stays null) and the planes. A project file may give a plane count beyond its planes;
// the planes are all there is. The record's isCutPlanes is the 3D Cutaway's on/off state.
struct CutPlanesData {
	API_3DCutPlanesInfo             record {};
	std::vector<API_3DCutShapeType> planes;
};

// The 3D window's projection (the View3D domain): both parameter sets, kept apart.
struct Projection3DData {
	API_3DProjectionInfo record;

	Projection3DData ();	// a new project's perspective
};

// 3D styles are found by name, letter case ignored; they have no guid.
struct Style3DKeys {
	static API_Guid GuidOf (const API_3DStyle&) { return APINULLGuid; }
	static std::string NameOf (const API_3DStyle& style);	// the View3D domain
};

// A model view option combination (the ViewOptions domain): its options (gdlOptions null) and the
// library parts' options, which reads of the plan window's options hand out in a block of their own.
struct ModelViewOptionCombination {
	API_Guid                             guid;
	GS::UniString                        name;
	Int16                                flags = 0;
	API_ModelViewOptions                 options {};
	std::vector<API_GDLModelViewOptions> gdlOptions;
};

// The view options of the plan window (the ViewOptions domain): the combination it applies
// (an index from 1; 0: none) and the options it shows, which may differ from the combination's.
struct PlanViewOptionsData {
	Int16                   applied = 0;
	API_ModelViewOptions    modelViewOptions {};
	API_OnScreenViewOptions onScreenViewOptions {};
};

// The display filters of the windows (the GraphicOverrides and DisplayFilters domains): the graphic
// override combinations and the renovation filters in their list order, each found by guid and by
// name; and what each window applies, by window key ("<window type>:<database guid>", as the grid's):
// a window without an entry applies the project's default, which is what new windows get.
struct OverrideCombinationData {
	API_Guid              guid;
	GS::UniString         name;
	std::vector<API_Guid> rules;	// in their order
	bool                  builtIn = false;	// Archicad's own: neither changed nor deleted
};
// Override rules, found by guid and by name (names are unique in the project), each in one group.
struct OverrideRuleData {
	API_Guid              guid;
	GS::UniString         name;
	GS::UniString         criterionXML;
	API_OverrideRuleStyle style {};
	API_Guid              group;
	bool                  builtIn = false;	// Archicad's own: neither changed, moved nor deleted
};
struct OverrideRuleKeys {
	static API_Guid GuidOf (const OverrideRuleData& rule) { return rule.guid; }
	static std::string NameOf (const OverrideRuleData& rule) { return rule.name.ToUTF8 (); }
};
struct OverrideRuleGroupData {
	API_Guid              guid;
	GS::UniString         name;
	std::vector<API_Guid> rules;	// in their order
};
struct OverrideRuleGroupKeys {
	static API_Guid GuidOf (const OverrideRuleGroupData& group) { return group.guid; }
	static std::string NameOf (const OverrideRuleGroupData& group) { return group.name.ToUTF8 (); }
};
struct OverrideCombinationKeys {
	static API_Guid GuidOf (const OverrideCombinationData& combination) { return combination.guid; }
	static std::string NameOf (const OverrideCombinationData& combination) { return combination.name.ToUTF8 (); }
};
struct GraphicOverrideStore {
	IndexedList<OverrideRuleGroupData, OverrideRuleGroupKeys> ruleGroups;	// in their order
	IndexedList<OverrideRuleData, OverrideRuleKeys> rules;	// creation order
	IndexedList<OverrideCombinationData, OverrideCombinationKeys> combinations;
	API_Guid                        defaultCombination;	// null: none
	std::map<std::string, API_Guid> applied;	// by window key; null: none
};
struct RenovationFilterData {
	API_Guid                guid;
	GS::UniString           name;
	RenovationFilterOptions options;
};
struct RenovationFilterKeys {
	static API_Guid GuidOf (const RenovationFilterData& filter) { return filter.guid; }
	static std::string NameOf (const RenovationFilterData& filter) { return filter.name.ToUTF8 (); }
};
// Which filter each window uses is changed only through the setters, each of which hands out a
// new version: a reader that noted the version knows by it alone that no window's filter changed
// since (a copy keeps the version with what it copies).
class RenovationFilterStore {
public:
	IndexedList<RenovationFilterData, RenovationFilterKeys> filters;

	const API_Guid&                        DefaultFilter () const { return defaultFilter; }
	const std::map<std::string, API_Guid>& Active () const { return active; }	// by window key
	UInt64                                 Version () const { return version; }

	void SetDefaultFilter (const API_Guid& filter);
	void SetActive (const std::string& windowKey, const API_Guid& filter);
	bool AddActive (const std::string& windowKey, const API_Guid& filter);	// false when the window has one
	void EraseActive (const std::string& windowKey);
	// Takes the windows' choices of another store, keeping those of filters this one has.
	void TakeActiveOf (RenovationFilterStore& other);

private:
	void Changed ();

	API_Guid                        defaultFilter;	// null only without filters
	std::map<std::string, API_Guid> active;
	UInt64                          version = 0;
};

// One library of the project's list. A library the host lays out under its data folder (the
// built-in one, the packages) names its folder relative to the data folder, since that folder
// differs from run to run; the embedded library is always the folder of special folder 13.
struct LibraryEntry {
	API_LibraryInfo info;
	std::string     dataFolder;		// relative to the data folder; empty: info.location as it stands
	std::optional<PackageManifest> package;
};

// The project's libraries in Archicad's order, and the look-up tables of the loaded parts.
struct LibraryModel {
	std::vector<LibraryEntry> list;
	// Index (1-based) by the part file's path: every index that was ever given to a file, loaded
	// or not, so a file that comes back takes its own index again.
	std::unordered_map<std::string, Int32> byFile;
	// The loaded parts only: by file name (with its extension), by document name and by own unique
	// id; each name to the first index that has it.
	std::unordered_map<std::string, Int32> byFileName;
	std::unordered_map<std::string, Int32> byDocumentName;
	std::unordered_map<std::string, Int32> byUnID;
	// The loaded MEP component parts: by the main guid of their unique id, and the first part of
	// each tool and domain ("Terminal/0"), which that tool places by default.
	std::unordered_map<API_Guid, Int32>    byMainGuid;
	std::unordered_map<std::string, Int32> byMEPTool;
	// The data folder the paths were resolved in: a copy of the project opened under another one
	// (a cached read) takes its host libraries' files from there.
	std::string dataFolder;
};

// What an element carries of IFC beyond what follows from it: the local properties and
// classification references a person stored on it in the IFC manager, and the GlobalId of the IFC
// entity it was merged from.
struct ElementIfcData {
	std::vector<IFCAPI::Property>                properties;	// in the order they were stored
	std::vector<IFCAPI::ClassificationReference> classificationReferences;
	std::string                                  mergedFrom;	// empty: none
};

// An IFC export translator: its name, the schema it writes and its length unit.
struct IfcTranslatorData {
	enum class Schema { Ifc4, Ifc2x3 };
	GS::UniString name;
	Schema        schema = Schema::Ifc4;
	double        metresPerUnit = 1.0;	// 1 metre, 0.01 centimetre, 0.001 millimetre
	bool operator== (const IfcTranslatorData& other) const
	{
		return name == other.name && schema == other.schema && metresPerUnit == other.metresPerUnit;
	}
};

struct ProjectState {
	// Defined in one place: written out in every file that copies or drops a project, the members'
	// copies and destructors made most of those files' compile time.
	ProjectState ();
	ProjectState (const ProjectState& other);
	ProjectState (ProjectState&& other);
	ProjectState& operator= (const ProjectState& other);
	ProjectState& operator= (ProjectState&& other);
	~ProjectState ();

	GS::UniString                  name;
	std::vector<API_StoryType>     stories;		// ascending index
	// The story (by floor id) that an undo back to this copy makes active: a step that took the
	// active story away keeps it in its copy; none in the open project.
	std::optional<short>           activeFloorOnUndo;
	IndexedList<API_DatabaseInfo, DatabaseKeys> databases;	// the floor plan and the 3D model first
	IndexedList<API_NavigatorItem, NavigatorItemKeys> navigator;	// in the order the items were made
	NavigatorTree                  navigatorTree;	// where each of them stands
	std::unordered_map<API_Guid, NavigatorQuirks> navigatorQuirks;	// by item; Navigator/NavigatorTree.hpp
	// The items made by this session's own calls since the project was opened: Archicad reorders
	// those within their parent as asked. Not kept in the file, so opening a project clears it.
	std::unordered_set<API_Guid>   navigatorItemsMadeHere;
	std::unordered_map<API_Guid, AddOnViewpointData> addOnViewpoints;	// by navigator item
	// The settings of layouts and master layouts by database guid (the Layouts domain); a layout
	// without an entry has those of LayoutSettingsOf. And the Layout Book's custom fields.
	std::unordered_map<API_Guid, StoredLayoutSettings> layoutSettings;
	// Layout Book subsets and publisher sets (API_SubSet: Navigator/SubsetCalls.cpp; publisher
	// sets: the Publishing domain). A subset's settings by its navigator item, its name being the
	// item's (an item without an entry has the defaults); a publisher set's output folder by its root.
	std::unordered_map<API_Guid, API_SubSet>  subsets;
	std::unordered_map<API_Guid, std::string> publisherSetFolders;
	IndexedList<LayoutCustomField, LayoutCustomFieldKeys> layoutCustomScheme;	// the book's order
	// The layout each master layout is drawn in the context of (SetMasterLayoutOnLayout), by master:
	// what its window shows, not kept in the file.
	std::unordered_map<API_Guid, API_Guid> masterLayoutContexts;
	// Drawings on layouts (the Drawings domain): the box of what each Drawing shows of its source
	// view, in the source's own coordinates, as of the Drawing's placement or its last update.
	std::unordered_map<API_Guid, API_Box> drawingSourceBoxes;
	// Attributes change outside undoable steps, and undo and redo leave them as they are (with
	// attributeRevision, which counts their changes, so that what is made of them is made anew).
	std::map<API_AttrTypeID, AttributeList> attributes;	// ascending index per type
	UInt64                         attributeRevision = 0;
	std::map<API_AttrTypeID, AttributeFolderList> attributeFolders;	// with the attributes, out of undo
	// Every deletion of an attribute since the project opened, in order: a project put back from
	// the undo journal moves what the deletions since its copy left dangling.
	std::vector<AttributeFallback> attributeFallbacks;
	std::vector<FontData>          fonts;		// index = position + 1
	ElementOrder                   elementOrder;	// creation order, openings' markers left out, with the stamps
	UInt32                         nextCreationIndex = 0;	// the next new element's creationIndex
	SharedBucketMap<ElementPtr>    elements;	// shared with the undo history bucket by bucket
	// What lives in each element (openings, parts, objects on it) and the labels on it, in the order
	// they came (kept by ReplaceElement and EraseElement).
	GuidListIndex inhabitants;
	// What goes or changes with each element beyond what lives in it: what a hotlink instance brought
	// in, the section elements of what they show, the dimensions with a witness point on it, in the
	// order they came (DependentTiesOf; kept by ReplaceElement and EraseElement). With inhabitants,
	// what a deletion takes along is found without a walk over the project.
	GuidListIndex dependents;
	GuidListIndex wallOpenings;	// each wall's windows and doors, in the order they came (kept by PutElement and EraseElement)
	// The walls with an end at each point (WallEndCellOf), on any story: how a wall finds the walls it
	// meets without a walk over the project (kept by PutElement and EraseElement).
	GuidListIndex wallEnds;
	UInt64                         stamp = 0;		// the last modification stamp handed out
	std::vector<LibraryPartData>   libraryParts;	// index = position + 1
	LibraryModel                   libraries;		// the library list and the part tables (the Library domain)
	double                         floorPlanCutPlaneHeight = 1.10;	// above each story's level (the Drawing domain)
	std::vector<CategoryData>      categories;		// the Categories domain
	SharedBucketMap<std::vector<CategoryChoice>, API_Guid, BucketKind::Flat> elementCategoryValues;	// set values only
	std::map<Int32, std::vector<CategoryChoice>> categoryDefaults;	// by element type id; no choice: no value
	std::map<std::pair<Int32, Int32>, ToolDefaultPtr> toolDefaults;	// by element type id and variation
	std::vector<FavoritePtr>       favorites;		// the palette's order of all favorites
	FavoriteTree                   favoriteTree;		// their folders and look-up tables
	std::map<Int32, AutomaticIdCounter> automaticIds;	// by element type id
	std::map<std::string, double>  drawingScales;	// by database guid text ("" the floor plan); none: 1:100
	std::shared_ptr<const ACAPI::Element::OpeningState> openingDefault;	// the Opening tool's settings (the ObjectAPI domain)
	ZoneLabelingData               zoneLabeling;	// the automatic labeling of new zones (the Zones domain)
	IndexedList<ExternalElementData, ExternalElementKeys> externalElements;	// the Hierarchy domain
	std::unordered_map<API_Guid, API_Guid> externalSubelementOwners;	// each subelement's external element
	SharedBucketMap<std::vector<ElementLink>> elementLinks;	// outgoing links by start element, in link order
	SharedIndexedList<ElementSetData, ElementSetKeys> elementSets;	// creation order, tombstones included
	SharedBucketMap<URLReferenceData> urlReferences;	// by element
	SharedBucketMap<StoredUserData> elementUserData;	// the add-on's block, by element
	SharedBucketMap<PropertyObjectLinks> propertyObjectLinks;	// by element; none: no links (the Elements domain)
	std::map<Int32, PropertyObjectLinks> defaultPropertyObjectLinks;	// by element type id
	GroupStore                     groups;
	std::vector<ElementTrim>       elementTrims;	// in the order they were made
	std::vector<std::pair<API_Guid, API_Guid>> elementMerges;	// unordered pairs, in the order they were made
	std::vector<SolidLinkData>     solidLinks;	// in the order they were made
	std::map<std::string, API_GhostRecord> traceReferences;	// by the showing database guid text ("" the floor plan)
	std::vector<ProjectInfoGroupData> projectInfoGroups;	// in the Project Info dialog's order (the Project domain)
	std::vector<AutoTextData>      autoTexts;		// set Project Info values, then customs in creation order
	IndexedList<API_PropertyGroup, PropertyGroupKeys> propertyGroups;	// the project's own, in creation order
	IndexedList<PropertyDefinitionData, PropertyDefinitionKeys> propertyDefinitions;	// the project's own, in creation order
	SharedBucketMap<std::vector<StoredPropertyValue>> elementPropertyValues;	// set values only, by element (the Properties domain)
	ClassificationStore            classifications;	// the Classifications domain
	SharedBucketMap<std::vector<ClassificationChoice>> elementClassifications;	// by element, one item per system (SetElementClassifications)
	SharedBucketMap<ClassifiedElements> classifiedElements;	// by item: the index of elementClassifications
	// By attribute guid, several items of a system allowed, in the order the attribute got them.
	// Unlike the attributes themselves their classification is undone with the step that changed it.
	std::unordered_map<API_Guid, std::vector<ClassificationChoice>> attributeClassifications;
	// So are the property values of attributes, their built-in ones in the attribute's record included.
	AttributePropertyValuesPtr     attributePropertyValues;
	std::shared_ptr<const ProjectSettingsData> settings;	// replaced, never changed in place; null: the defaults
	PlaceAndSunData                placeAndSun;
	ProjectPreferencesData         preferences;
	std::vector<DimensionStandardData> dimensionStandards;	// Archicad's list order (the Project domain)
	double                         exportTolerance = 0.001;	// meters
	HotlinkDataPtr                 hotlinks;		// the Hotlinks domain
	AddOnObjectsPtr                addOnObjects;	// the Teamwork domain
	RevisionDataPtr                revisions;		// the Revisions domain
	MarkupDataPtr                  markups;			// the Markups domain
	KeynoteDataPtr                 keynotes;		// the Keynotes domain
	DesignOptionDataPtr            designOptions;	// the DesignOptions domain
	MEPDataPtr                     mep;				// the MEP domain
	AnalyticalDataPtr              analytical;		// the Analytical domain
	AnalyticalLoadDataPtr          analyticalLoads;	// the Analytical domain's load data
	std::vector<IfcTranslatorData> ifcExportTranslators;	// in the IFC translator list order (the Files domain)
	// The IFC data of elements beyond what follows from them (the ObjectAPI domain's IFC objects),
	// and the elements by the GlobalId they were merged from, the index of mergedFrom.
	SharedBucketMap<ElementIfcData> elementIfcData;
	SharedBucketMap<std::vector<API_Guid>, std::string> ifcMergedFrom;
	std::vector<RenderingSceneRecord> renderingScenes;	// the PhotoRendering Scene list order (the Rendering domain)
	std::string                    currentRenderingScene;	// empty: no scene
	// The 3D window's cut planes and projection (the View3D domain: CutPlanes.cpp, Projection3D.cpp).
	CutPlanesData                  cutPlanes;
	Projection3DData               projection3D;
	// The 3D styles with the current one, and the defaults of new 3D Documents (View3D/Styles3D.cpp,
	// View3D/DocumentFrom3DDefaults.cpp).
	IndexedList<API_3DStyle, Style3DKeys> styles3D;	// creation order
	std::string                    current3DStyle;	// its name key (Style3DKeys::NameOf)
	API_DocumentFrom3DDefaults     documentFrom3DDefaults {};
	// The grid of each database and the 3D window's filter and cut (the View3D domain's grid and
	// filter records), undone with the step that changed them.
	std::map<std::string, API_GridType> gridSettings;	// by GridDatabaseKey; absent: a new database's grid
	std::optional<API_3DFilterAndCutSettings> filterAndCut;	// none: every model element type shown
	// Model view option combinations, the plan window's view options and the stored settings of View
	// Map views by view item (the ViewOptions domain); a view without an entry has the settings its
	// item and the project give it.
	std::vector<ModelViewOptionCombination> modelViewOptions;	// index = position + 1
	PlanViewOptionsData            planViewOptions;
	std::unordered_map<API_Guid, API_NavigatorView> navigatorViews;
	// The display filters of the windows (GraphicOverrides/, DisplayFilters/): the lists are undone
	// with the step that changed them, what each window applies never (RestoreProject); a window
	// without a structure display of its own shows the entire structure.
	GraphicOverrideStore           graphicOverrides;
	RenovationFilterStore          renovationFilters;
	std::map<std::string, Int32>   structureDisplays;	// API_StructureDisplayModeID by window key
};

// A step the user can undo: its title and the project as it was before it (for a redo: after it).
struct UndoableStep {
	std::string  title;
	ProjectState before;
};

struct PendingEvent {
	API_ElementDBEventID event;
	API_Elem_Head        header;
};

struct NewElementCatcher {
	API_ElemType                type;	// API_ZombieElemID: every type
	APIElementEventHandlerProc* handler;
};

// Archicad's one editing mode (hierarchical editing of a curtain wall, stair ...; the Hierarchy
// domain): the element and the project as it was on entering, which Cancel puts back.
struct EditModeState {
	API_Guid     element;
	ProjectState before;
	size_t       undoHistoryBefore = 0;
};

void StartFreshProject (ProjectState& project);
// Once the records of a project of this many elements are freed (a project closed with its
// history, or a file's text and values read): hands that memory back to the system.
void ReturnFreedMemory (size_t elementCount);
// Frees a closed project and its undo history where it costs the caller nothing: a large one on a
// worker (its records took the better part of a second of an opening), a small one at once; then
// returns the memory as ReturnFreedMemory does. Nothing else may refer to them.
void ReleaseClosedProject (ProjectState&& project, std::vector<UndoableStep>&& undoHistory, std::vector<UndoableStep>&& redoHistory);
// Waits until whatever was handed to ReleaseClosedProject is freed.
void AwaitClosedProjectRelease ();

// A window the user sees: the database it shows (null with type: the floor plan, the 3D model, or
// the Session Report, which shows none).
struct WindowData {
	API_WindowTypeID type = APIWind_FloorPlanID;
	API_Guid         database;
};

// Starts with the floor plan and the 3D model only; ResetProject fills in the rest.
struct Session {
	Session () { StartFreshProject (project); }

	std::recursive_mutex mutex;
	ProjectState project;
	API_Guid     currentDatabase;		// null with type: the floor plan or the 3D model
	API_WindowTypeID currentType = APIWind_FloorPlanID;
	short        activeStory = 0;
	int          undoDepth = 0;
	int          commandDepth = 0;			// inside ACAPI_CallCommand: changes without an undo entry
	std::vector<UndoStepRecord> undoSteps;
	std::vector<UndoableStep> undoHistory;	// the steps that can still be undone, oldest first
	// The steps undone, the last undone last, each with the project as the step left it; they hold
	// while the project stamp is the one the last undo or redo gave (redoBase).
	std::vector<UndoableStep> redoHistory;
	UInt64       redoBase = 0;
	std::vector<PendingEvent> pendingEvents;
	std::vector<NewElementCatcher> newElementCatchers;
	APIElementEventHandlerProc* observer = nullptr;
	std::vector<API_Guid> observedElements;
	bool         newElementEcho = true;	// new elements the add-on creates reach its own catchers
	std::optional<EditModeState> editMode;	// none: no editing mode is open
	WindowData   currentWindow;			// what the user sees; the current database may differ
	std::vector<WindowData> openWindows { WindowData {} };	// in opening order; the floor plan is always open
	bool         projectOpen = true;	// false after the project is closed and none opened in its place
};

Session& TheSession ();
using Lock = std::lock_guard<std::recursive_mutex>;

// ---- reading ----------------------------------------------------------------------------

const ElementData* FindElement (const ProjectState& project, const API_Guid& guid);
// Puts a changed element in place of the stored one with its guid, keeping the stamp that the
// creation order holds of it and the indexes of what lives in and goes with elements: every
// replacement of a stored element goes through here (or PutElement, which calls it; the Elements
// domain).
void ReplaceElement (ProjectState& project, ElementPtr element);
void ReplaceElement (ProjectState& project, ElementData&& element);
const API_DatabaseInfo* FindDatabase (const ProjectState& project, const API_Guid& guid);
const API_DatabaseInfo& CurrentDatabase (const Session& session);
// The stored settings of a layout or master layout, or, when none are stored, those of its master
// layout (without its custom values), else a new layout's (an A3 sheet, landscape, with 10 mm
// margins). A layout on a master has the master's paper size whatever it stores; the name is always
// the database's, and customData stays null (the values are in the answer's list).
StoredLayoutSettings LayoutSettingsOf (const ProjectState& project, const API_Guid& database);
bool IsModelView (API_WindowTypeID type);
const AttributeData* FindAttribute (const ProjectState& project, API_AttrTypeID type, API_AttributeIndex index);
const AttributeData* FindAttributeByGuid (const ProjectState& project, API_AttrTypeID type, const API_Guid& guid);
// The pen table in effect for layouts (layout) or for model windows; null when the project has none.
const AttributeData* PenTableInEffect (const ProjectState& project, bool layout);
// Copies UTF-8 text into a fixed zero-terminated field, cut on a character boundary.
void CopyUtf8Cut (const std::string& text, char* target, size_t capacity);
// What ACAPI_Attribute_Get hands out: the whole record, the caller's name and text buffers filled,
// a Surface's texture location allocated for the caller (the Attributes domain).
void FillRecord (const AttributeData& found, API_Attribute& attribute);
// The same into a fresh, value-initialised (all-zero) record that has no buffers attached.
void ListRecord (const AttributeData& found, API_Attribute& attribute);
// The extended definition of the attribute, its lists in handles exactly as large as they are.
GSErrCode MakeDefinitionExt (const AttributeData& data, API_AttributeDefExt& defs);
// Letter case ignored; where two share a name, the first in index order.
const AttributeData* FindAttributeByName (const ProjectState& project, API_AttrTypeID type, const GS::UniString& name);
const API_StoryType* FindStory (const ProjectState& project, short index);

// ---- changing ---------------------------------------------------------------------------

// Attributes (the Attributes domain): the lists a caller hands with a record (an API_AttributeDef,
// or with extended an API_AttributeDefExt; null hands none) read into data as far as their handles
// go; the record and lists as text for the call log; a change of an attribute noted, so that the
// 3D model and whatever else shows attributes is made again.
void ReadHandedLists (const API_Attribute& record, const void* handed, bool extended, AttributeDefinitionData& data);
std::string DescribeAttributeChange (const API_Attribute& record, const void* handed, bool extended);
void NoteAttributeChange (Session& session);
// The property values a deleted attribute held go with it (the Properties domain).
void DropAttributePropertyValues (ProjectState& project, const API_Guid& attribute);
// Points whatever in the project's elements, tool defaults (the fresh ones too, which then are
// kept) and favorites refers to a deleted attribute at its replacement, fallback by fallback in
// order (the Attributes domain).
void ApplyAttributeFallbacks (ProjectState& project, const AttributeFallback* first, const AttributeFallback* last);
// A profile's image and parameter names handed with an extended definition, checked and copied
// into data (the VectorImage domain).
GSErrCode TakeProfileDefinition (const API_AttributeDefExt& defs, AttributeDefinitionData& data);

// Loads the part files that lie in the project's libraries but are not loaded yet, at the next
// indices (the Library domain).
void LoadNewLibraryPartFiles (ProjectState& project);

// A guid that nothing holds or held: no object of the project, its undo history or a file read.
API_Guid NewGuid ();
// The guid a caller gave, held from now on like one NewGuid handed out; a new one for the null guid.
API_Guid GivenOrNewGuid (const API_Guid& given);
// Whether an object of the project has the guid; a free guid is held from then on (see NewGuid).
bool IsGuidInUse (const ProjectState& project, const API_Guid& guid);
UInt64 NextStamp (ProjectState& project);

// Changes from ACAPI calls need an undoable step; their events wait for its end.
bool InUndoScope (const Session& session);
void QueueEvent (Session& session, API_ElementDBEventID event, const API_Elem_Head& header);
// Hands the queued events to the handlers; called without the session lock held.
void DeliverPendingEvents ();
// A change the user makes at Archicad: an undoable step of its own with the title, in the journal
// the add-on's steps share, so one Undo takes back whichever came last. It passes no call log and
// no injected fault. A body that answers an error is rolled back and leaves no step behind, as a
// refused action does; the events it queued are delivered when it ends. Called without the lock.
GSErrCode RunUserStep (const std::string& title, const std::function<GSErrCode ()>& body);

// What belongs to the open project; the add-on's handlers stay installed. Walks the domain hooks.
void ResetSession (Session& session);

// Puts an earlier copy of the project back (an undo, a rolled-back step, a cancelled edit mode),
// leaving the attributes as they are now.
void RestoreProject (Session& session, ProjectState&& project);

// Attributes outlive an undo: after one, the classifications of attributes deleted since are dropped.
void DropClassificationsOfMissingAttributes (ProjectState& project);

// The element's choices (null: unclassified), and the only way to change them: the item index
// follows. An empty list unclassifies the element.
const std::vector<ClassificationChoice>* ElementClassificationsOf (const ProjectState& project, const API_Guid& element);
void SetElementClassifications (ProjectState& project, const API_Guid& element, std::vector<ClassificationChoice> choices);
// The elements classified with the item, in the order they got it.
std::vector<API_Guid> ElementsClassifiedWith (const ProjectState& project, const API_Guid& item);
// Whether the item index names exactly what elementClassifications holds: what the model checks ask.
bool ClassifiedElementsIndexAgrees (const ProjectState& project);

// The element's IFC data (ElementIfcData) and the only way to change it: the merged-from index
// follows. An element without local data or merge origin holds no entry.
const ElementIfcData* ElementIfcDataOf (const ProjectState& project, const API_Guid& element);
void SetElementIfcData (ProjectState& project, const API_Guid& element, ElementIfcData data);
void ForgetIfcDataOf (ProjectState& project, const API_Guid& element);

// The DesignOptions domain: an element that is gone leaves its option; whether the guid names one
// of the project's design option sets, options or combinations (objects that take reservations);
// what the project holds of design options by name, as a hotlink node shows it.
void ForgetDesignOptionOf (ProjectState& project, const API_Guid& element);
// An element that lives in another (an opening in its wall) is in its host's design option.
void FollowHostDesignOption (ProjectState& project, const API_Guid& element, const API_Guid& host);
bool IsDesignOptionObject (const ProjectState& project, const API_Guid& guid);
HotlinkDesignOptionContent DesignOptionContentOf (const ProjectState& project);

// After the project was put back (an undo): the windows of databases that are gone close (the
// Stories domain keeps the windows).
void DropWindowsOfMissingDatabases (Session& session);

std::string GuidText (const API_Guid& guid);

}
