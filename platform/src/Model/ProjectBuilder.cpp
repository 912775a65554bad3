// Building a project in code, for tests and for the sample project.
#include "Model/FixedText.hpp"
#include "Model/ElementTypes.hpp"
#include "Model/ProjectState.hpp"

#include <algorithm>
#include <cstring>

namespace acstub {

using namespace model;

namespace {

}

// Builds the closed-contour layout that PolygonArea and UpdateDerivedFields expect. A triangle
// gives 5 coords (placeholder, three corners, the first corner again), pends 0 and 4, and vertex
// ids 3, 1, 2, 3, 1.
ElementMemoData PolygonMemo (const std::vector<std::vector<API_Coord>>& contours, const std::vector<API_PolyArc>& arcs)
{
	ElementMemoData memo;
	std::vector<API_Coord> coords { { 0.0, 0.0 } };
	std::vector<Int32> pends { 0 };
	std::vector<UInt32> ids { 0 };
	for (const std::vector<API_Coord>& contour : contours) {
		// An empty contour has no first point to close with, so it is left out and adds no entry
		// to pends.
		if (contour.empty ())
			continue;
		for (size_t i = 0; i < contour.size (); ++i) {
			coords.push_back (contour[i]);
			ids.push_back (static_cast<UInt32> (i + 1));
		}
		// The closing point repeats the first corner and therefore carries its id, 1.
		coords.push_back (contour.front ());
		ids.push_back (1);
		// Points at the closing coordinate just added; the next contour starts one after it.
		pends.push_back (static_cast<Int32> (coords.size ()) - 1);
		// Entry 0 holds the largest vertex id in use.
		ids[0] = std::max (ids[0], static_cast<UInt32> (contour.size ()));
	}
	memo.coords = std::move (coords);
	memo.pends = std::move (pends);
	memo.vertexIDs = std::move (ids);
	// Without arcs the part stays absent instead of becoming an empty list.
	if (!arcs.empty ())
		memo.parcs = arcs;
	return memo;
}

// ---- stories, databases, navigator, attributes, fonts --------------------------------------

void SetStory (short index, double level, const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_StoryType>& stories = session.project.stories;
	// Setting an index that exists replaces that story, so an index occurs once.
	std::erase_if (stories, [&] (const API_StoryType& story) { return story.index == index; });
	API_StoryType story {};
	story.index = index;
	story.level = level;
	CopyToFixedText (story.uName, name);
	// Keeps the stories sorted by index whatever the order of calls: with 0, 1 and 3 present,
	// story 2 goes in before 3. ResetSession relies on this when it takes the first one as active.
	stories.insert (std::upper_bound (stories.begin (), stories.end (), story,
									  [] (const API_StoryType& a, const API_StoryType& b) { return a.index < b.index; }),
					story);
}

void RemoveStory (short index)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::erase_if (session.project.stories, [&] (const API_StoryType& story) { return story.index == index; });
}

void SetActiveStory (short index)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.activeStory = index;
}

API_DatabaseInfo AddDatabase (API_WindowTypeID type, const GS::UniString& name, const GS::UniString& ref, const API_Guid& linkedElement)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_DatabaseInfo database {};
	database.typeID = type;
	// The position in the list. A fresh project holds two databases, so the first one added gets
	// index 2.
	database.index = static_cast<Int32> (session.project.databases.size ());
	// Databases added here have a guid of their own, which lets several share one type and still
	// be told apart.
	database.databaseUnId.elemSetId = NewGuid ();
	database.linkedElement = linkedElement;
	CopyToFixedText (database.name, name);
	CopyToFixedText (database.ref, ref);
	session.project.databases.push_back (database);
	return database;
}

API_DatabaseInfo FloorPlanDatabase ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Entry 0 as laid down by StartFreshProject; at throws if the list is too short.
	return session.project.databases.at (0);
}

API_DatabaseInfo Model3DDatabase ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.databases.at (1);
}

API_NavigatorItem MakeNavigatorItem (API_NavigatorMapID map, API_NavigatorItemTypeID type, const GS::UniString& name,
									 const API_Guid& database, const GS::UniString& id)
{
	// The guid stays null, which tells AddNavigatorItem to assign one.
	API_NavigatorItem item {};
	item.mapId = map;
	item.itemType = type;
	item.db.elemSetId = database;
	CopyToFixedText (item.uName, name);
	CopyToFixedText (item.uId, id);
	return item;
}

API_Guid AddNavigatorItem (const API_NavigatorItem& item)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_NavigatorItem stored = item;
	// A guid the caller has set is kept, so items can refer to each other by guids known in
	// advance. The return value is the guid in use either way.
	if (IsNullGuid (stored.guid))
		stored.guid = NewGuid ();
	session.project.navigator.push_back (stored);
	return stored.guid;
}

// Index 0 asks for the next number and a null guid for a new one; other values are used as given.
// The index returned is the one the attribute is stored under.
API_AttributeIndex AddAttribute (API_AttrTypeID type, const GS::UniString& name, const API_Attribute* record, API_AttributeIndex index,
								 const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<AttributeData>& attributes = session.project.attributes[type];
	// The list is sorted, so its last entry has the highest index. After 1, 2 and 5 the next is 6,
	// leaving the gap unfilled; an empty list starts at 1.
	if (index == 0)
		index = attributes.empty () ? 1 : attributes.back ().attribute.header.index.ToInt32_Deprecated () + 1;
	// An attribute already at this index is replaced. Unless the caller passes its guid, the new
	// one gets a different guid.
	std::erase_if (attributes, [&] (const AttributeData& attribute) { return attribute.attribute.header.index == index; });
	AttributeData data {};
	if (record != nullptr)
		data.attribute = *record;
	// The record's header is dropped apart from its flags, so a record copied from another
	// attribute does not bring that one's type, index or guid along.
	data.attribute.header = {};
	data.attribute.header.typeID = type;
	data.attribute.header.index = index;
	data.attribute.header.flags = record != nullptr ? record->header.flags : 0;
	data.attribute.header.guid = IsNullGuid (guid) ? NewGuid () : guid;
	data.name = name;
	attributes.insert (std::upper_bound (attributes.begin (), attributes.end (), data,
										 [] (const AttributeData& a, const AttributeData& b) { return a.attribute.header.index < b.attribute.header.index; }),
					   data);
	return index;
}

void SetAttributeFlags (API_AttrTypeID type, API_AttributeIndex index, GSFlags flags)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Does nothing when the index is not found, though asking for a type without attributes
	// creates its empty list.
	for (AttributeData& attribute : session.project.attributes[type])
		if (attribute.attribute.header.index == index)
			attribute.attribute.header.flags = flags;
}

short AddFont (const GS::UniString& name, double capitalFactor)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.fonts.push_back ({ name, capitalFactor });
	// Font numbers are positions counted from 1, so the new font's number is the list's size.
	// Adding a name twice gives two fonts.
	return static_cast<short> (session.project.fonts.size ());
}

void ClearFonts ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.fonts.clear ();
}

void SetPen (short index, const API_RGBColor& color, double width)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	std::vector<API_PenType>& pens = session.project.pens;
	// The old pen of this index goes first, so the sort below leaves one pen per index.
	std::erase_if (pens, [&] (const API_PenType& pen) { return pen.index == index; });
	pens.push_back ({ index, color, width });
	std::sort (pens.begin (), pens.end (), [] (const API_PenType& a, const API_PenType& b) { return a.index < b.index; });
}

// ---- elements -----------------------------------------------------------------------------

API_Element MakeElement (API_ElemTypeID type, short floorInd)
{
	// The zeroed element has a null guid, which AddElement replaces with a new one.
	API_Element element {};
	element.header.type = API_ElemType (type);
	element.header.floorInd = floorInd;
	element.header.layer = 1;
	const ElemTypeInfo* info = FindElemTypeInfo (type);
	// Types without an entry in the type table get 7.
	element.header.drwIndex = info != nullptr ? info->drwIndex : 7;
	return element;
}

// Stores the element without queuing an event or recording an undo step. A given guid is kept, and
// one already in the project has its element replaced.
API_Guid AddElement (const API_Element& element, const ElementMemoData& memo, const API_Guid& database)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ElementData data { element, memo, database };
	API_Elem_Head& header = data.element.header;
	if (IsNullGuid (header.guid))
		header.guid = NewGuid ();
	// Creation and modification start with the same stamp, overwriting what the caller had in the
	// header.
	header.creaStamp = header.modiStamp = NextStamp (session.project);
	PutElement (session.project, std::move (data));
	return header.guid;
}

bool GetStoredElement (const API_Guid& guid, API_Element& element, ElementMemoData* memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* data = FindElement (session.project, guid);
	if (data == nullptr)
		return false;
	element = data->element;
	// The memo is copied on request only; a null pointer skips it.
	if (memo != nullptr)
		*memo = data->memo;
	return true;
}

bool SetStoredElement (const API_Element& element, const ElementMemoData& memo)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ElementData* stored = FindElement (session.project, element.header.guid);
	if (stored == nullptr)
		return false;
	// The database stays that of the stored element, and the next line does the same for the type,
	// so this call can change neither. The stamps are taken from the element passed in.
	ElementData changed { element, memo, stored->database };
	changed.element.header.type = stored->element.header.type;
	PutElement (session.project, std::move (changed));
	return true;
}

bool RemoveElement (const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// EraseElement ignores an unknown guid silently, so the check here supplies the false result.
	if (FindElement (session.project, guid) == nullptr)
		return false;
	EraseElement (session.project, guid);
	return true;
}

std::vector<API_Guid> GetAllElementGuids ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// A copy, in the order in which the elements were first added.
	return session.project.elementOrder;
}

std::vector<UndoStepRecord> GetUndoSteps ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The copy is made under the lock, so the caller can read it while the session goes on
	// changing.
	return session.undoSteps;
}

bool IsInUndoStep ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return InUndoScope (session);
}

GS::UniString GetProjectName ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return session.project.name;
}

void SetProjectName (const GS::UniString& name)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	session.project.name = name;
	// The project's navigator item keeps its own fixed-length copy of the name, so it has to be
	// changed together with the project.
	for (API_NavigatorItem& item : session.project.navigator)
		if (item.itemType == API_ProjectNavItem)
			CopyToFixedText (item.uName, name);
}

}
