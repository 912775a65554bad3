// The stand-in's project: what tests and archicad-host use to make, fill, save and open the
// in-memory Archicad project that the ACAPI calls work on. The add-on never includes this.
#pragma once

#include "ACAPI/APIAttributes.hpp"
#include "ACAPI/APICategories.hpp"
#include "ACAPI/APICurtainWallMesh.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIElementEvents.hpp"
#include "ACAPI/APIElements.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "ACAPI/APIPropertyObjects.hpp"
#include "ACAPI/APIPlaceAndSun.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "GSRoot/UniString.hpp"
#include "StandIn/MemoPart.hpp"
#include "StandIn/StoredAddPar.hpp"
#include "Modeler/MeshBody.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace acstub {

// A paragraph of a text's content as the project keeps it.
struct ParagraphData {
	Int32                    from = 0;
	Int32                    range = 0;
	API_JustID               just = APIJust_Left;
	std::vector<API_RunType> runs;
	std::vector<Int32>       lineEnds;
};

// A curtain wall segment pattern as the project keeps it (API_CWSegmentPatternData with lists).
struct CurtainWallPatternData {
	Int32               logic = 0;
	Int32               origin = 0;
	std::vector<double> sizes;
	std::vector<UInt32> flexibleIndices;
	Int32               repeatUnits = 1;
	Int32               lastSizeIndex = 0;
};

// The memo parts of an element as the project keeps them; an empty part is one the element does
// not have (GetMemo hands out a null handle for it), and costs no more than a null pointer.
struct ElementMemoData {
	// Defined once in the stand-in: written out in every file that copies or drops a memo, the
	// parts' copies and destructors cost each of those files seconds of compile time.
	ElementMemoData () noexcept;
	ElementMemoData (const ElementMemoData& other);
	ElementMemoData (ElementMemoData&& other) noexcept;
	ElementMemoData& operator= (const ElementMemoData& other);
	ElementMemoData& operator= (ElementMemoData&& other) noexcept;
	~ElementMemoData ();

	MemoPart<std::vector<API_Coord>>                   coords;
	MemoPart<std::vector<Int32>>                       pends;
	MemoPart<std::vector<API_PolyArc>>                 parcs;
	MemoPart<std::vector<UInt32>>                      vertexIDs;
	MemoPart<std::vector<UInt32>>                      edgeIDs;
	MemoPart<std::vector<UInt32>>                      contourIDs;
	MemoPart<std::vector<double>>                      meshPolyZ;
	MemoPart<std::vector<API_Coord3D>>                 meshLevelCoords;
	MemoPart<std::vector<Int32>>                       meshLevelEnds;
	SharedMemoPart<std::vector<StoredAddPar>>          params;	// owns its array items and descriptions; equal lists share one block
	MemoPart<GS::UniString>                            textContent;	// autotexts as their placeholders
	MemoPart<std::vector<API_Beam_Hole>>               beamHoles;
	MemoPart<std::vector<API_AttributeIndex>>          sideMaterials;
	MemoPart<std::vector<API_Coord>>                   pivotPolyCoords;
	MemoPart<std::vector<Int32>>                       pivotPolyEnds;
	MemoPart<std::vector<API_ColumnSegmentType>>       columnSegments;
	MemoPart<std::vector<API_BeamSegmentType>>         beamSegments;
	MemoPart<GS::UniString>                            elemInfoString;
	MemoPart<std::vector<ParagraphData>>               paragraphs;
	MemoPart<std::vector<Int32>>                       textLineStarts;
	MemoPart<std::vector<API_CWSegmentType>>           cWallSegments;
	MemoPart<std::vector<API_CWFrameType>>             cWallFrames;
	MemoPart<std::vector<API_CWPanelType>>             cWallPanels;
	MemoPart<API_GridMesh>                             cWSegGridMesh;
	MemoPart<API_PanelGridIDTable>                     cWSegPanelGridIDTable;
	MemoPart<std::vector<API_Coord>>                   sectionSegmentMainCoords;
	MemoPart<std::vector<API_Coord>>                   sectionSegmentDepthCoords;
	MemoPart<std::vector<API_RailingSegmentType>>      railingSegments;
	MemoPart<Modeler::MeshBody>                        morphBody;
	MemoPart<std::vector<APIOptional<API_AttributeIndex>>> morphMaterialMapTable;
	MemoPart<std::vector<API_EdgeTrim>>                edgeTrims;
	MemoPart<CurtainWallPatternData>                   cWallSegPrimaryPattern;
	MemoPart<CurtainWallPatternData>                   cWallSegSecondaryPattern;
	MemoPart<std::vector<API_CWSegmentPatternCellData>> cWallSegPatternCells;
	MemoPart<std::vector<API_CWPanelClassData>>        cWallPanelClasses;
	MemoPart<std::vector<API_CWFrameClassData>>        cWallFrameClasses;
	MemoPart<std::vector<API_SectionSegment>>          intElevSegments;
	MemoPart<std::vector<API_DimElem>>                 dimElems;
	MemoPart<std::vector<API_Coord>>                   shellProfileCoords;
	MemoPart<std::vector<Int32>>                       shellProfileEnds;
	MemoPart<std::vector<API_PolyArc>>                 shellProfileArcs;
	// The part lists of stairs, railings and curtain walls beyond segments, frames and panels, by
	// the memo's field name ("stairTreads" ...): the parts' guids in memo order.
	std::map<std::string, std::vector<API_Guid>>      subelementLists;
};

// The polygon parts of closed contours made from open ones (outline first, then the holes):
// coords from index 1 with each contour closed, contour ends from 0, vertex ids restarting at 1
// per contour. Arcs are given with memo indices (1-based over all contours).
ElementMemoData PolygonMemo (const std::vector<std::vector<API_Coord>>& contours, const std::vector<API_PolyArc>& arcs = {});

// ---- the project as a whole --------------------------------------------------------------

// A fresh small project: stories 0 "Ground Floor" (level 0) and 1 "First Floor" (level 3), the
// floor plan and the 3D model, layer 1 "Archicad Layer", a few line types, fills, surfaces,
// building materials, a composite and a profile, pens and fonts; no elements. The floor plan is
// current, story 0 active, the undo history empty. The guid generator
// goes on where it was, so guids never repeat within one run.
void ResetProject ();
// Archicad's New Project: ResetProject with the built-in library loaded, the parts the sample
// project is built from.
void NewProject ();
// No stories, attributes, fonts or elements; only the floor plan and 3D model databases.
void ClearProject ();
// ResetProject, and forgets the handlers the add-on installed as well: part of ResetStandIn.
void ResetProjectStandIn ();

GS::UniString GetProjectName ();
void          SetProjectName (const GS::UniString& name);
// The place settings' date, time and time zone (the place record's year to second, daylightSaving,
// timeZoneInMinutes, timeZoneOffset) and the sun and ambient light; the location stays the geo
// location's. Outside any undoable step, like the other builders.
void SetPlaceAndSun (const API_PlaceInfo& place, const API_SunInfo& sun);

// The stand-in's own JSON project file. Opening replaces the project only when the whole file
// reads; the answer is empty on success, else what is wrong.
std::string SaveProjectText ();
// The whole state of the open project on one line: its file and what it shows beside the file
// (selection, highlight, current window). Equal texts, equal projects.
std::string ProjectStateText ();
std::string OpenProjectText (const std::string& text);
std::string SaveProjectFile (const std::string& path);
std::string OpenProjectFile (const std::string& path);
// The file the open project was opened from or saved as; empty while the project is untitled.
std::string GetProjectFilePath ();
// Archicad keeps the open project's file in use, so every writer of other content asks this first:
// ErrFileBusy when the path names that file (by any name: a link, another letter case on a disk
// that ignores case), else NoError. Saving the project itself there is no such write.
GSErrCode CheckFileNotInUse (const std::string& path);
// Save As: writes the project to the file, which becomes the project's own file, and makes the
// project's previews folder, as Archicad does on saving. Empty on success, else what is wrong.
std::string SaveProjectAs (const std::string& path);
// The sample project compiled into the stand-in: a small two-story building.
std::string OpenSampleProject ();
const std::string& SampleProjectText ();

// ---- building a project in code ------------------------------------------------------------
// The builders bypass the checks and the undo scope of the ACAPI calls, so that tests can also
// make what Archicad would refuse (an inconsistent memo, an element on a missing story ...).

void SetStory (short index, double level, const GS::UniString& name);	// adds or replaces
void RemoveStory (short index);
void SetActiveStory (short index);
// The story the user works on in the floor plan.
short GetActiveStory ();
bool  HasStory (short index);

// A database of its own (section, detail, worksheet, elevation, layout ...); answers its record.
API_DatabaseInfo AddDatabase (API_WindowTypeID type, const GS::UniString& name, const GS::UniString& ref = {},
							  const API_Guid& linkedElement = APINULLGuid);
API_DatabaseInfo FloorPlanDatabase ();
API_DatabaseInfo Model3DDatabase ();

// The item's guid is generated when null; answers it. It goes last under the parent, by default
// the root of its map (a publisher sets item without a parent starts a set of its own).
API_Guid AddNavigatorItem (const API_NavigatorItem& item, const API_Guid& parent = APINULLGuid);
API_NavigatorItem MakeNavigatorItem (API_NavigatorMapID map, API_NavigatorItemTypeID type, const GS::UniString& name,
									 const API_Guid& database = APINULLGuid, const GS::UniString& id = {});
// A publisher set of the name, publishing the navigator items (layouts and views of the other maps)
// in their order into the folder; each item of the set refers to its layout or view by source
// guid. Answers the set's root, or null (and adds nothing) when an item names no such item.
API_Guid AddPublisherSet (const GS::UniString& name, const std::vector<API_Guid>& items, const std::string& folder);

// The Layout Book's custom fields (Book Settings, Layout Info): a new field last in the scheme, its
// guid made when null; answers it, or null when the guid is in use. A value of a field on a layout
// or master layout replaces the one it had; false when the database is neither or the field is not
// in the scheme.
API_Guid AddLayoutCustomField (const GS::UniString& name, const API_Guid& guid = APINULLGuid);
bool SetLayoutCustomValue (const API_Guid& layoutDatabase, const API_Guid& field, const GS::UniString& value);
// The layout the master layout is drawn in the context of (ACAPI_Navigator_SetMasterLayoutOnLayout);
// null when none was set.
API_Guid MasterLayoutContext (const API_Guid& masterLayoutDatabase);
// A model view option combination, last in the list (the library parts' options go with it); answers
// its guid. Its options' gdlOptions pointer is not read.
API_Guid AddModelViewOptionCombination (const GS::UniString& name, const API_ModelViewOptions& options, Int16 flags = 0,
										const std::vector<API_GDLModelViewOptions>& gdlOptions = {});

// The next free index of the type unless index is given; the guid is generated when null.
API_AttributeIndex AddAttribute (API_AttrTypeID type, const GS::UniString& name, const API_Attribute* record = nullptr,
								 API_AttributeIndex index = 0, const API_Guid& guid = APINULLGuid);
void  SetAttributeFlags (API_AttrTypeID type, API_AttributeIndex index, GSFlags flags);
// One skin of a composite structure, listed from the reference side of the element across it.
struct CompositeSkin {
	double             thickness;
	API_AttributeIndex buildingMaterial;
	bool               core;
	bool               finish = false;	// a finish skin: hidden when finishes are left out
	short              framePen = 1;
};
// The line between two skins or on a face of a composite (skins + 1 of them, from the reference side).
struct CompositeSeparator {
	API_AttributeIndex lineType = 1;
	short              linePen = 1;
};
// Replaces the skins of the composite; false when there is no such composite.
bool  SetCompositeSkins (API_AttributeIndex composite, const std::vector<CompositeSkin>& skins);
short AddFont (const GS::UniString& name, double capitalFactor = 0.7);
void  ClearFonts ();
// Sets a pen of the pen table in effect for model windows.
void  SetPen (short index, const API_RGBColor& color, double width);
// Replaces the separators of the composite; false when there is no such composite.
bool  SetCompositeSeparators (API_AttributeIndex composite, const std::vector<CompositeSeparator>& separators);

struct AttributeCreationData {
	Int32         method = 3;	// 3 New, 4 Import ... as ACAPI_Attribute_GetCreationInfo answers it
	GS::UniString methodDescription;
	GS::UniString source;
	GS::UniString creatorUserName;
	Int32         creationTime = 0;
};

// An attribute's definition lists and the data its record points at. The record's counts (nItems,
// linNumb, nComps, lNumb ...) are kept as stored: a list may hold fewer entries than its count, and
// the handles that reads hand out are exactly as large as the list.
struct AttributeDefinitionData {
	// Defined once in the stand-in, as ElementMemoData's.
	AttributeDefinitionData () noexcept;
	AttributeDefinitionData (const AttributeDefinitionData& other);
	AttributeDefinitionData (AttributeDefinitionData&& other) noexcept;
	AttributeDefinitionData& operator= (const AttributeDefinitionData& other);
	AttributeDefinitionData& operator= (AttributeDefinitionData&& other) noexcept;
	~AttributeDefinitionData ();

	std::vector<CompositeSkin>      skins;		// composites
	std::vector<CompositeSeparator> separators;
	std::vector<API_DashItems>      dashItems;	// line types
	std::vector<API_LineItems>      lineItems;
	std::vector<API_FillLine>       hatchLines;	// fills
	std::vector<double>             lineLengths;
	std::vector<API_SFill_Line>     symbolLines;
	std::vector<API_SFill_Arc>      symbolArcs;
	std::vector<API_Coord>          hotspots;
	std::vector<API_SFill_SolidFill> solidFills;	// symbol fills: the motif's filled areas
	std::vector<API_Coord>          solidFillCoords;
	std::vector<Int32>              solidFillEnds;
	std::vector<API_PolyArc>        solidFillArcs;
	std::vector<std::pair<API_AttributeIndex, API_LayerStat>> layerStats;	// layer combinations, stored order
	std::vector<API_Pen>            pens;		// pen tables
	GS::UniString                   bmId, bmManufacturer, bmDescription;	// building materials
	GS::UniString                   textureFile;	// surfaces: the texture's file path, empty for none
	// Profiles: shared, never changed in place, so the undo history's copies of the project stay cheap.
	std::shared_ptr<const ProfileVectorImage>                     profileImage;
	std::shared_ptr<const GS::HashTable<GS::Guid, GS::UniString>> profileParameterNames;
	std::optional<AttributeCreationData> creation;
	// Zone categories: the values of their stamp's parameters; none for a category that was given
	// none, which shows its stamp part's defaults.
	std::optional<StoredAddPars>    zoneParams;
};

// Changes the definition data of an attribute (building projects: the sample, tests); false when
// there is no such attribute. The record's counts are left as they are.
bool  ChangeAttributeDefinition (API_AttrTypeID type, API_AttributeIndex index, const std::function<void (AttributeDefinitionData&)>& change);
// Changes the record (not the header's type, index or guid); false when there is no such attribute.
bool  ChangeAttributeRecord (API_AttrTypeID type, API_AttributeIndex index, const std::function<void (API_Attribute&)>& change);

// One GDL parameter with a number (or, for APIParT_CString, text) value.
API_AddParType MakeAddPar (const char* name, API_AddParID type, double value, const GS::UniString& text = {});
// Adds a loaded library part with its default sizes and parameters; answers its index (from 1).
// Unique ids are "{main}-{revision}" texts made from fresh guids unless given.
Int32 AddLibraryPart (API_LibTypeID kind, const GS::UniString& name, double a, double b,
					  const std::vector<StoredAddPar>& params, const char* ownUnID = nullptr, const char* parentUnID = nullptr);
// Adds a property object of the old listing (kind APILib_SpecID): elements and defaults of the
// criteria's types that link by criteria get it; answers its index.
Int32 AddPropertyObjectPart (const GS::UniString& name, const std::vector<API_ElemTypeID>& criteria,
							 const std::vector<API_DescriptorRefType>& descriptors, const char* ownUnID = nullptr, const char* parentUnID = nullptr);
// How property objects reach the element, or the defaults of the type; false when there is no such
// element or type, or the index (0: none) names no property object part.
bool SetPropertyObjectLinks (const API_Guid& element, bool linkByCriteria, Int32 individualLibInd);
bool SetDefaultPropertyObjectLinks (API_ElemTypeID type, bool linkByCriteria, Int32 individualLibInd);
// A package: a library folder with a manifest (package.xml) naming it and what it needs.
struct PackageDependency {
	GS::UniString name;
	API_Guid      packageId {};
	UInt32        version = 0;
};

struct PackageManifest {
	API_Guid      id {};
	UInt32        mainVersion = 0;
	UInt32        subVersion = 0;
	UInt32        minArchicadVersion = 0;
	UInt32        minArchicadBuildNumber = 0;
	std::vector<PackageDependency> dependencies;
};

// Adds a read-only library that the host lays out under its data folder (the built-in library, a
// package) to the end of the project's library list; answers its position in the list.
Int32 AddHostLibrary (const GS::UniString& name, const std::string& dataFolder, const std::optional<PackageManifest>& package = std::nullopt);
// Puts the part's file into the library at that position of the list, at the path relative to its
// folder; false when there is no such part or library. The part keeps its index.
bool SetLibraryPartFile (Int32 libInd, Int32 library, const GS::UniString& relativePath);
// Marks the part as a subtype that new parts may derive from.
bool SetLibraryPartSubtype (Int32 libInd, bool isSubtype);
// ---- Part content beyond scripts and parameters: pictures, the 2D symbol, custom sections ----
// Pictures are the bytes of PNG files. Each false when there is no such part.
bool SetLibraryPartPictures (Int32 libInd, const std::string& preview, const std::string& darkPreview,
							 const std::vector<std::string>& gdlPictures, const std::vector<std::string>& darkGdlPictures);
struct LibraryPartSymbolLine {
	double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
bool SetLibraryPartSymbol (Int32 libInd, const std::vector<LibraryPartSymbolLine>& lines);
bool SetLibraryPartCustomSection (Int32 libInd, UInt32 sectionId, UInt16 index, Int16 dataVersion, const std::string& bytes);

// The library part editor windows open now (ACAPI_LibraryManagement_OpenLibraryPart), in the order
// they came to the front: the part's index, the document name the editor shows, its file.
struct LibraryPartEditor {
	Int32         index = 0;
	GS::UniString documentName;
	std::string   path;
};
std::vector<LibraryPartEditor> GetLibraryPartEditors ();
// ---- editable sample parts (the part scripts and metadata) ----
// Adds a writable local library that the host lays out under its data folder, to the end of the
// project's library list; answers its position in the list. Its parts can be edited.
Int32 AddHostWritableLibrary (const GS::UniString& name, const std::string& dataFolder);
// What the file of a loaded part holds on disk: its script sections present (in file order, by
// the keys "master", "parameter", "2d", "3d", "properties", "interface", "forwardMigration",
// "backwardMigration"), metadata and flags (whether it has a password, never the password), and
// the names of the value lists and the count of derived parameters its parameter script sets.
struct LibraryPartFileContent {
	Int32       index = 0;
	std::string path;
	bool        editable = false;
	bool        placeable = true;
	std::vector<std::pair<std::string, std::string>> scripts;
	std::string author, keywords, license, licenseVersion;
	bool        hasPassword = false;
	bool        uiDefault = false;
	bool        isSubtype = false;
	bool        hierarchicalPagesUsed = false;
	std::vector<std::string> valueLists;
	size_t      derivedParameters = 0;
};
// APIERR_BADNAME when no loaded part has the file name, the reader's code (with the problem) when
// its file does not read.
GSErrCode ReadLoadedPartFile (const std::string& fileName, LibraryPartFileContent& content, std::string& problem);

// A placement's parameter list starts from its part's defaults, with A and B as the part gives them
// (A and B first; every record indexed by its place in the list).
std::vector<StoredAddPar> LibraryPartDefaults (Int32 libInd);

// The part's 2D hotspots in its own coordinates, in place of the corners and the centre of its
// A x B box that a part has without a list; false when there is no such part.
bool SetLibraryPartHotspots (Int32 libInd, const std::vector<API_Coord>& hotspots);

// A zero record of the type with the project's defaults: layer 1, the type's draw index, story 0.
API_Element MakeElement (API_ElemTypeID type, short floorInd = 0);
// Adds the element as given (its record, header floor, layer and draw index) to the database
// (null: the floor plan); the guid is generated unless header.guid is set. Answers the guid.
API_Guid AddElement (const API_Element& element, const ElementMemoData& memo = {}, const API_Guid& database = APINULLGuid);
// The whole element as the project holds it; false when there is none.
bool GetStoredElement (const API_Guid& guid, API_Element& element, ElementMemoData* memo = nullptr);
// Replaces the stored element with the guid of element.header (record, header fields, memo).
bool SetStoredElement (const API_Element& element, const ElementMemoData& memo);
bool RemoveElement (const API_Guid& guid);
std::vector<API_Guid> GetAllElementGuids ();

// Shorthands for the usual elements, on the floor plan.
API_Guid AddWall (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd = 0, double arcAngle = 0.0);
// The record AddWall adds, for a wall that needs more of its own before it is added.
API_Element WallRecord (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd = 0, double arcAngle = 0.0);
API_Guid AddColumn (API_Coord pos, double width, double depth, double height, short floorInd = 0);
API_Guid AddBeam (API_Coord begC, API_Coord endC, double width, double height, double level, short floorInd = 0);
API_Guid AddSlab (const std::vector<std::vector<API_Coord>>& contours, double thickness, double level, short floorInd = 0);
API_Guid AddZone (const std::vector<API_Coord>& outline, const GS::UniString& name, const GS::UniString& number, short floorInd = 0);
// A window or door in the wall, objLoc along its reference line from its start; it gets its tool's
// default marker (AddToolDefaultMarker) when that marker names a library part.
API_Guid AddWallOpening (API_ElemTypeID type, const API_Guid& wall, double objLoc, double width, double height, double sill);
// An Opening element of a rectangle width x height centred at the point, on the face of the wall
// nearest it, cutting through the wall; null when the wall has no face there.
API_Guid AddWallOpeningElement (const API_Guid& wall, API_Coord3D centre, double width, double height);
// Gives the window or door a marker of its own, replacing the one it had: an object of the marker
// record's part (libInd) with the memo's parameter list, placed where the opening sits in its wall.
// The marker is an element of the project (reached by the guid in the opening's record) that no
// element list shows; it goes with its opening. Answers its guid; null for any other element.
API_Guid AddOpeningMarker (const API_Guid& opening, const API_Element& marker, const ElementMemoData& memo);
// The same with the marker of the opening's tool defaults; null when that marker names no part.
API_Guid AddToolDefaultMarker (const API_Guid& opening);
// A section line on the floor plan with its own database; answers the marker's guid and puts the
// database guid into *database. The section shows every model element given. Its memo holds the
// main line (begC, endC) and the depth line, 10 m off on the side it looks at: the left of the
// direction begC to endC unless looksRight.
API_Guid AddSection (const GS::UniString& name, const GS::UniString& ref, API_Coord begC, API_Coord endC,
					 const std::vector<API_Guid>& shownElements, API_Guid* database = nullptr, bool looksRight = false);

// ---- autotexts in texts --------------------------------------------------------------------
// An autotext is a placeholder such as "<PROJECTNAME>" inside a protected run (effect bit 0x200)
// of a text's content. While the autotext flag is on, GetMemo shows it as its current value; the
// flag is the user's view setting, on after every reset.
void SetAutoTextFlag (bool on);
bool GetAutoTextFlag ();

// ---- curtain walls -------------------------------------------------------------------------

// A curtain wall along path (a segment between each two points, straight or, with a non-zero
// entry of arcAngles, an arc turning by that angle) with a rectangular grid on every segment:
// boundary frames round the wall, corner frames where segments meet (held by the later
// segment), division frames on the inner grid lines and one panel per cell.
struct CurtainWallSpec {
	std::vector<API_Coord> path;
	std::vector<double>    arcAngles;		// per segment; missing entries are straight
	double                 height = 3.0;
	double                 bottom = 0.0;		// above the home story
	UInt32                 columns = 1;		// panels along each segment
	UInt32                 rows = 1;		// panels up
	short                  floorInd = 0;
	API_Guid               firstGuid {};	// when set, the wall and its parts take this guid and the next ones
	// A pattern unit instead of even divisions: the column sizes along each segment and the row
	// sizes up the wall. Logic 1 stretches a whole number of units to fit; otherwise the sizes
	// repeat as they are and the last one is cut at the end.
	std::vector<double>    columnSizes;
	std::vector<double>    rowSizes;
	Int32                  columnLogic = 0;
	Int32                  rowLogic = 0;
	// The unit's cells, row by row, and the panel classes they name (from 1): each panel is named
	// after its cell's class, "Glass" without one.
	std::vector<API_CWSegmentPatternCellData> cells;
	std::vector<GS::UniString>                panelClassNames;
	// The wall's own frame classes, which cells name from 4 on: a frame is as wide and deep as the
	// class of its cell; without one it is 0.05 × 0.05 m ("Generic").
	std::vector<API_CWFrameClassData>         frameClasses;
};

// Segments, frames and panels in the order of the curtain wall's memo: per segment its vertical
// frames (by column, then row), then its horizontal frames (by row, then column); panels by
// segment, row, then column.
struct CurtainWallParts {
	API_Guid              curtainWall;
	std::vector<API_Guid> segments;
	std::vector<API_Guid> frames;
	std::vector<API_Guid> panels;
};

CurtainWallParts AddCurtainWall (const CurtainWallSpec& spec);

// A junction where two frames of the curtain wall meet, or an accessory along one of its frames,
// on the frame's segment, an instance of the library part libInd (0: none); the guid given, or a
// fresh one. The null guid when the frames are not frames of that curtain wall.
API_Guid AddCurtainWallJunction (const API_Guid& curtainWall, const API_Guid& frame1, const API_Guid& frame2, Int32 libInd = 0,
								 const API_Guid& guid = APINULLGuid);
API_Guid AddCurtainWallAccessory (const API_Guid& curtainWall, const API_Guid& frame, Int32 libInd = 0, const API_Guid& guid = APINULLGuid);

// ---- shorthands for shells, morphs, stairs and railings ---------------------------------------

// A closed box with one corner at the body's origin: 8 vertices, 6 outward faces of 4 vertices,
// 12 hard visible edges, each with the faces on its two sides.
Modeler::MeshBody BoxMeshBody (API_Coord3D size);
// A solid morph with hard visible edges and building material 1, its body placed at origin with
// the project's axes; faceSurfaces, when given, is the per-face material table as stored.
API_Guid AddMorph (const Modeler::MeshBody& body, API_Coord3D origin, short floorInd = 0,
				   const std::optional<std::vector<APIOptional<API_AttributeIndex>>>& faceSurfaces = std::nullopt);
// A straight stair from begC to endC whose base lies baseOffset above its story; the base line
// memo holds begC and endC relative to begC (the stair's offset), from index 1.
API_Guid AddStraightStair (API_Coord begC, API_Coord endC, double flightWidth, double totalHeight, Int32 stepNum,
						   short floorInd = 0, double baseOffset = 0.0);
// A railing along the open reference line, one segment per leg, each as high as the railing.
API_Guid AddRailing (const std::vector<API_Coord>& points, double height, short floorInd = 0, double bottomOffset = 0.0);
// A basic shell of building material 1 without a shape (it has no body).
API_Guid AddShell (Int32 shellClass, double thickness, short floorInd = 0);
// One profile of a shell: an open polyline in the shell's frame; arcAngles[i], when given, bends
// the leg from point i to point i + 1.
struct ShellProfile {
	std::vector<API_Coord> points;
	std::vector<double>    arcAngles;
};
// A shape for a shell (see API_ShellType): its frame, its profiles (one; two for a ruled shell),
// and its extrusion or revolution.
struct ShellShape {
	API_Tranmat               basePlane { { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 } };
	std::vector<ShellProfile> profiles;
	API_Coord3D               extrusion { 0.0, 0.0, 0.0 };
	double                    revolutionAngle = 0.0;
};
// A basic shell of building material 1 with that shape.
API_Guid AddShell (Int32 shellClass, double thickness, const ShellShape& shape, short floorInd = 0);

// ---- element categories ----------------------------------------------------------------------

// The language version the stand-in runs as: "INT" unless set; "GER" gives projects the BRI
// category too. Read when a project gets the standard categories (a fresh project, or a file that
// lists none), so set it before the project is made or opened.
void SetLanguageVersion (const std::string& code);
std::string GetLanguageVersion ();
// Gives the element the value at valueIndex of the project's category of the type, or, for a
// tool default, that value or none (no index). False when the project has no such category or
// value, or the element (type) does not carry the category. Outside any undoable step.
bool ChooseElementCategoryValue (const API_Guid& element, API_ElemCategoryID category, size_t valueIndex);
bool ChooseCategoryDefault (API_ElemTypeID type, API_ElemCategoryID category, std::optional<size_t> valueIndex);

// ---- classifications -------------------------------------------------------------------------
// Systems hold ordered trees of items; an element or tool default has at most one item per system,
// an attribute may hold several. Outside any undoable step, like the other builders; a null guid
// asks for a new one.

struct ClassificationSystemSpec {
	API_Guid      guid {};
	GS::UniString name;
	GS::UniString description;
	GS::UniString source;
	GS::UniString editionVersion;
	Int16         year = 0;	// the edition date; 0: none
	UInt8         month = 0;
	UInt8         day = 0;
};
API_Guid AddClassificationSystem (const ClassificationSystemSpec& system);
// Appends the item to the children of parent (null: to the system's top level).
API_Guid AddClassificationItem (const API_Guid& system, const API_Guid& parent, const GS::UniString& id, const GS::UniString& name,
								const GS::UniString& description = GS::UniString (), const API_Guid& guid = API_Guid {});
// Gives the element, attribute or tool default the item, in place of the one it had in the item's
// system; false when the item or the target does not exist.
bool ClassifyElement (const API_Guid& element, const API_Guid& item);
bool ClassifyAttribute (const API_Guid& attribute, const API_Guid& item);
bool ClassifyToolDefault (API_ElemType type, const API_Guid& item);
// The project no longer offers the item for elements of the type, or for attributes of the type
// (building materials, composites and surfaces are classified); false for an unknown item or a
// type that is not classified.
bool HideClassificationItem (const API_Guid& item, API_ElemTypeID type);
bool HideClassificationItem (const API_Guid& item, API_AttrTypeID type);

// ---- properties --------------------------------------------------------------------------------
// The built-in groups and definitions every project has; the project's own groups and definitions
// are added here. Outside any undoable step; a null guid asks for a new one.

API_Guid AddPropertyGroup (const GS::UniString& name, const GS::UniString& description = GS::UniString (), const API_Guid& guid = API_Guid {});
// A custom definition as given (its guid set when null; its group must exist).
API_Guid AddPropertyDefinition (API_PropertyDefinition definition);
// The element's or attribute's own value of the definition (a custom or writable built-in one);
// false when either does not exist.
bool SetElementPropertyValue (const API_Guid& element, const API_Guid& definition, const API_PropertyValue& value);
bool SetAttributePropertyValue (const API_Guid& attribute, const API_Guid& definition, const API_PropertyValue& value);

// ---- tool defaults and favorites -------------------------------------------------------------
// Tool defaults are kept with the project; a fresh project's tools start from a basic wall 0.3 m
// thick and 3 m high, a column and a beam of one 0.3 m wide basic segment, a 0.2 m slab, and
// windows and doors with a marker. Outside any undoable step, like the other builders.

// The defaults of the tool (header, record and memo as GetDefaults hands them out).
API_Element GetToolDefault (API_ElemType type, ElementMemoData* memo = nullptr);
void SetToolDefault (const API_Element& element, const ElementMemoData& memo);
// The marker subelement of the tool (windows, doors, sections, interior elevations): an object record.
void SetToolDefaultMarker (API_ElemType type, const API_Element& marker, const ElementMemoData& memo);
std::vector<API_Guid> GetToolDefaultClassificationItems (API_ElemType type);

struct FavoriteSpec {
	GS::UniString                               name;
	API_Element                                 element {};		// its type in header.type
	ElementMemoData                             memo;
	std::optional<API_Element>                  marker;			// windows, doors and views
	ElementMemoData                             markerMemo;
	std::vector<GS::Pair<API_Guid, API_Guid>>   classifications;	// (system, item)
	std::vector<GS::Pair<API_Guid, API_Guid>>   categoryValues;	// (category, value)
	std::vector<API_Property>                   properties;
};
// Adds the favorite, or replaces the one of the same name.
void AddFavorite (const FavoriteSpec& favorite);
std::vector<GS::UniString> GetFavoriteNames ();

// The project file's form of the defaults of the tool with the type's English name (record, memo,
// marker, classification items, category values and properties), and of a stored element (type,
// header fields, record, memo); JSON texts, empty for an unknown type or element.
std::string ToolDefaultsText (const std::string& typeName);
std::string ElementRecordText (const API_Guid& guid);
// The project file's form of the favorite of that exact name (record, memo, marker, lists) with
// its variation (0 for none) and folder path; empty when there is none.
std::string FavoriteText (const GS::UniString& name);
// Locks or unlocks the layer as the user does in the layer settings; false when there is none.
bool SetLayerLocked (API_AttributeIndex layer, bool locked);
// Hides or shows the layer as the user does in the layer settings; false when there is none.
bool SetLayerHidden (API_AttributeIndex layer, bool hidden);
// Locks or unlocks the element as the user does with Edit > Locking (kept with the project and its
// file); false when there is none. ACAPI_Element_Change refuses a locked element.
bool SetElementLocked (const API_Guid& element, bool locked);
bool IsElementLocked (const API_Guid& element);

// Whether a new element the add-on creates is reported to the add-on's own new-element catchers
// too, as Archicad does (on after every reset); off, only other elements reach them.
void SetNewElementEcho (bool on);
bool GetNewElementEcho ();

// ---- the window the user looks at ------------------------------------------------------------

// Opens the database's window as the user does, so that it becomes the current database: by its
// guid, or the floor plan or the 3D model by type when the guid is null. False (and nothing
// changed) when the project has no such database.
bool OpenDatabaseWindow (API_WindowTypeID type, const API_Guid& guid);
// Opens what a navigator item shows as a double click in the navigator does (a View Map view that
// saved its zoom shows it); false, changing nothing, for an item that is not there or opens nothing.
bool OpenNavigatorItemWindow (const API_Guid& item);
// The window the user looks at: its database, or the Session Report (type APIWind_ReportID, no guid).
API_DatabaseInfo CurrentDatabaseWindow ();
// The database whose window a section, detail or worksheet marker opens; null when none.
API_Guid DatabaseOpenedByMarker (const API_Guid& marker);

// ---- journals and events ---------------------------------------------------------------------

struct UndoStepRecord {
	std::string title;
	GSErrCode   result;		// non-zero: the step was rolled back
};
std::vector<UndoStepRecord> GetUndoSteps ();
bool IsInUndoStep ();
// The user's Undo: puts the project back as it was before the last undoable step that can still
// be undone, and gives that step's title. APIERR_NOTDONE when there is none, APIERR_REFUSEDCMD
// while a step runs. The journal above keeps its records.
GSErrCode UndoLastStep (std::string& title);
// The user's Redo: takes the project on to what the last undone step made of it, with the same
// refusals. A step made after an undo (or a change of the model since) leaves nothing to redo.
GSErrCode RedoLastStep (std::string& title);

// ---- model checks ----------------------------------------------------------------------------

// While on, the stand-in checks the project's invariants after every undoable step, undo and redo
// (on from the start when the environment has ORVAK_CHECK_MODEL=1). A broken invariant fails the
// call with APIERR_GENERAL and leaves the project as it was before it; each broken invariant is
// printed on stderr naming the step, handed to the reporter and kept until taken.
void SetModelChecks (bool on);
bool ModelChecksOn ();
std::vector<std::string> TakeModelCheckFailures ();
// Called on the failing call's thread with each line as it is reported; empty: none. Answers the
// reporter it replaces.
std::function<void (const std::string&)> SetModelCheckReporter (std::function<void (const std::string&)> reporter);

// Reports an element event to the installed handlers, as a user's action in Archicad would.
void FireElementEvent (API_ElementDBEventID event, const API_Guid& guid);

}
