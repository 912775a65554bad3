// The views behind view markers: a section, elevation, detail or worksheet marker names its view
// (database name and reference id, and the Project Map item's name and ID, with the View Map views
// of that item that keep no name of their own); an interior elevation does so per segment, each
// segment opening a view of its own, made with the marker and gone with it.
#include "Core/DomainHooks.hpp"
#include "Core/FixedText.hpp"
#include "Elements/MarkerViews.hpp"
#include "Navigator/NavigatorTree.hpp"

#include <algorithm>

namespace acstub::model {

namespace {

template <size_t N>
GS::UniString FieldText (const GS::uchar_t (&field)[N])
{
	return GS::UniString (std::u16string (field, std::find (field, field + N, GS::uchar_t (0))));
}

// The name and reference id a marker gives the one view it opens.
struct MarkerView {
	API_Guid      database;
	GS::UniString name;
	GS::UniString ref;
};

std::vector<MarkerView> ViewsOfMarker (const ElementData& marker)
{
	const StoredRecord& record = marker.element;
	switch (record.header.type.typeID) {
		case API_CutPlaneID:
		case API_ElevationID:
			return { { record.cutPlane.databaseID, FieldText (record.cutPlane.cutPlName), FieldText (record.cutPlane.cutPlIdStr) } };
		case API_DetailID:
		case API_WorksheetID:
			return { { record.detail.databaseID, FieldText (record.detail.detailName), FieldText (record.detail.detailIdStr) } };
		case API_InteriorElevationID: {
			std::vector<MarkerView> views;
			if (marker.memo.intElevSegments.has_value ())
				for (const API_SectionSegment& segment : *marker.memo.intElevSegments)
					views.push_back ({ segment.databaseID, FieldText (segment.cutPlName), FieldText (segment.cutPlIdStr) });
			return views;
		}
		default:
			return {};
	}
}

// The database and its items take the marker's name and reference id. A Project Map item that
// Archicad does not change keeps its own; a View Map view with a custom name or ID keeps that.
void FollowMarker (ProjectState& project, const MarkerView& view)
{
	API_DatabaseInfo* database = project.databases.Find (view.database);
	if (database == nullptr || (FieldText (database->name) == view.name && FieldText (database->ref) == view.ref))
		return;
	CopyToFixedText (database->name, view.name);
	CopyToFixedText (database->ref, view.ref);
	for (API_NavigatorItem* item : NavigatorItemsOfDatabase (project, view.database)) {
		if (item->mapId == API_ProjectMap) {
			if (NavigatorQuirksOf (project, item->guid).ignoresChanges)
				continue;
			CopyToFixedText (item->uName, view.name);
			CopyToFixedChars (item->uiId, view.ref);
		} else if (item->mapId == API_PublicViewMap) {
			if (!item->customName)
				CopyToFixedText (item->uName, view.name);
			if (!item->customUiId)
				CopyToFixedChars (item->uiId, view.ref);
		}
	}
}

// A segment without a name of its own takes the marker's, numbered when the marker has more than
// one segment.
void NameSegment (const API_InteriorElevationType& marker, size_t index, size_t count, API_SectionSegment& segment)
{
	const GS::UniString number = GS::UniString::Printf ("%d", static_cast<int> (index + 1));
	if (segment.cutPlName[0] == 0)
		CopyToFixedText (segment.cutPlName, count > 1 ? FieldText (marker.cutPlName) + " " + number : FieldText (marker.cutPlName));
	if (segment.cutPlIdStr[0] == 0) {
		const GS::UniString ref = FieldText (marker.cutPlIdStr);
		CopyToFixedText (segment.cutPlIdStr, count > 1 ? (ref.IsEmpty () ? number : ref + "." + number) : ref);
	}
}

void MakeSegmentView (Session& session, const API_Guid& marker, Int32 index, API_SectionSegment& segment)
{
	const GS::UniString name = FieldText (segment.cutPlName);
	const GS::UniString ref = FieldText (segment.cutPlIdStr);
	const API_DatabaseInfo made = AddDatabase (APIWind_InteriorElevationID, name, ref, marker);
	session.project.databases.Find (made.databaseUnId.elemSetId)->linkedSegmentIndex = index;
	segment.databaseID = made.databaseUnId.elemSetId;
	AddNavigatorItem (MakeNavigatorItem (API_ProjectMap, API_InteriorElevationNavItem, name, segment.databaseID, ref));
}

void RemoveView (Session& session, const API_Guid& database)
{
	const std::vector<API_Guid> items = NavigatorItemGuidsOfDatabase (session.project, database);
	for (const API_Guid& item : items)
		if (session.project.navigator.Contains (item))
			RemoveNavigatorItem (session.project, item);
	const size_t at = session.project.databases.PositionOf (database);
	if (at < session.project.databases.size ())
		session.project.databases.erase (session.project.databases.begin () + static_cast<std::ptrdiff_t> (at));
	DropWindowsOfMissingDatabases (session);
}

GSErrCode MadeMarker (Session& session, ElementData& marker)
{
	if (marker.element.header.type.typeID != API_InteriorElevationID || !marker.memo.intElevSegments.has_value ())
		return NoError;
	std::vector<API_SectionSegment>& segments = *marker.memo.intElevSegments;
	for (size_t i = 0; i < segments.size (); ++i) {
		NameSegment (marker.element.interiorElevation, i, segments.size (), segments[i]);
		MakeSegmentView (session, marker.element.header.guid, static_cast<Int32> (i), segments[i]);
	}
	return NoError;
}

// A changed interior elevation keeps the views of its segments by position: a segment it gains
// gets a view, one it loses takes its view along. Whatever databases the caller's memo names, the
// segments open the views Archicad made for them.
void SettleChangedSegments (Session& session, ElementData& marker, const ElementData& before)
{
	static const std::vector<API_SectionSegment> none;
	const std::vector<API_SectionSegment>& old = before.memo.intElevSegments.has_value () ? *before.memo.intElevSegments : none;
	if (!marker.memo.intElevSegments.has_value ())
		marker.memo.intElevSegments.emplace ();
	std::vector<API_SectionSegment>& segments = *marker.memo.intElevSegments;
	for (size_t i = 0; i < segments.size (); ++i) {
		if (i < old.size ()) {
			segments[i].databaseID = old[i].databaseID;
			if (segments[i].cutPlName[0] == 0)
				std::copy (std::begin (old[i].cutPlName), std::end (old[i].cutPlName), segments[i].cutPlName);
			if (segments[i].cutPlIdStr[0] == 0)
				std::copy (std::begin (old[i].cutPlIdStr), std::end (old[i].cutPlIdStr), segments[i].cutPlIdStr);
		} else {
			NameSegment (marker.element.interiorElevation, i, segments.size (), segments[i]);
			MakeSegmentView (session, marker.element.header.guid, static_cast<Int32> (i), segments[i]);
		}
	}
	for (size_t i = segments.size (); i < old.size (); ++i)
		RemoveView (session, old[i].databaseID);
}

void ChangedMarker (Session& session, ElementData& marker, const ElementData& before)
{
	const API_ElemTypeID type = marker.element.header.type.typeID;
	if (type == API_InteriorElevationID)
		SettleChangedSegments (session, marker, before);
	else if (type == API_CutPlaneID || type == API_ElevationID)
		marker.element.cutPlane.databaseID = before.element.cutPlane.databaseID;
	else if (type == API_DetailID || type == API_WorksheetID)
		marker.element.detail.databaseID = before.element.detail.databaseID;
	for (const MarkerView& view : ViewsOfMarker (marker))
		FollowMarker (session.project, view);
}

void ErasedMarker (Session& session, const ElementData& marker)
{
	if (marker.element.header.type.typeID != API_InteriorElevationID)
		return;
	for (const MarkerView& view : ViewsOfMarker (marker))
		RemoveView (session, view.database);
}

const bool MarkerViewsInstalled = (SetMarkerViewHooks ({ MadeMarker, ChangedMarker, ErasedMarker }), true);

// Every segment of an interior elevation opens its own view, which names the marker and the
// segment back.
void CheckMarkerViews (const ProjectState& project, std::vector<std::string>& broken)
{
	for (const auto& [guid, element] : project.elements) {
		if (element->element.header.type.typeID != API_InteriorElevationID || !element->memo.intElevSegments.has_value ())
			continue;
		const std::vector<API_SectionSegment>& segments = *element->memo.intElevSegments;
		for (size_t i = 0; i < segments.size (); ++i) {
			const API_DatabaseInfo* view = FindDatabase (project, segments[i].databaseID);
			if (view == nullptr || view->typeID != APIWind_InteriorElevationID || view->linkedElement != guid ||
				view->linkedSegmentIndex != static_cast<Int32> (i))
				broken.push_back ("interior elevation " + GuidText (guid) + ": segment " + std::to_string (i) + " opens no view of its own");
		}
	}
}

const DomainRegistration MarkerViewsDomain ({ "markerViews", 250, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CheckMarkerViews });

}

}
