// The parts of the sample project that are built in files of their own, in the order BuildSample
// calls them.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <vector>

// The index of the sample's library of that name; throws when there is none.
Int32 SampleLibraryIndexNamed (const char* name);

// A text label on a wall, a free symbol label, a level dimension; the project name as an autotext.
void AddSampleAnnotations ();
// A spline.
void AddSampleDrafting ();
// A curtain wall of 2 x 3 panels.
void AddSampleCurtainWall ();
// A straight stair with a railing, a box morph, a shell.
void AddSampleBodies ();
// A hotlink instance with an element placed through it; a layout with a drawing of the section.
void AddSampleViews ();
// The View Map's working views, the Layout Book beyond the first layout, the publisher sets.
void AddSampleDocuments ();
// The built-in renovation override rules in their group "Renovation", and the combination
// "Renovation Colors" of them, which becomes built-in, applied to no window.
void AddSampleGraphicOverrides ();
// The custom fields of revision issues and changes, the issued issue "R1" of the "Sections" layout
// with the change "C-01" on the first exterior wall, and "R2", not issued, with the change "C-02".
void AddSampleRevisions ();
// Local IFC properties of all five kinds and a local classification reference on the last wall.
void AddSampleIfcData ();
// Category values of the walls, the first column and slab, and the wall tool's default.
void AddSampleCategories ();
// The favorites "Exterior Wall 300" (with a classification item), "Floor Slab 200" and "Entrance Door".
void AddSampleFavorites ();
// The composite of the interior walls, "Partition 150", whose skins add up to their thickness.
void AddSamplePartitionComposite ();
// The marker parts of windows, doors, sections and interior elevations (the door marker without
// parameters of its own), the opening and view tools' markers, and the favorite "Casement 120".
void AddSampleMarkers ();
// The symbol label part "Room Tag 30" (its options a dictionary parameter) and its favorite "Room Tag".
void AddSampleRoomTag ();
// The grid marker parts "Grid Marker 30" (with "AC_Length") and "Grid Marker Plain 30", and the Grid Tool defaults.
void AddSampleGridMarkers ();
// The Dimension favorite "Dimension 1:50": layer 4, line pen 3, large 0.5 m witness lines.
void AddSampleDimensionFavorite ();
// The markers of the windows and doors (all but the upper story's west window) and the table's own hotspots.
void AddSampleOpeningMarkers ();
// Parameters of every type on "Table Rectangular 30" (the Angle "gs_rotation", the 3 x 2 array
// "gs_leg_offsets", value lists, the derived "gs_area"), the windows' "Frame_Width", the second window
// part "Window Fixed 30", the zones' stamp "Zone Stamp 30" and the label's "txtSize".
void AddSampleGDLParameters ();
// A curtain wall of three segments in the garden, east of the screen: a U open to the south.
void AddSampleUCurtainWall ();
// A junction and an accessory on the U curtain wall's first segment.
void AddSampleCurtainWallJunctionAndAccessory ();
// Opening elements: one in the ground floor slab with the cut symbol "Opening Symbol 30", one in the south wall.
void AddSampleOpeningElements ();
// A skylight of 0.8 x 1.2 m in the single-plane roof.
void AddSampleSkylight ();
// The skylight part "Skylight 30" of the built-in library, placed by the sample's skylight.
void AddSampleSkylightPart ();
// The composite "Floor Slab 280 Finished" (a timber finish skin, insulation, a concrete core) and a
// 4 x 4 m garden room slab of it west of the house.
void AddSampleFinishedSlab ();
// A second 1 m box morph overlapping the first one by half a metre on each axis.
void AddSampleSecondMorph ();
// Attribute details: dash items of "Dashed Line", the symbol line "Fence Line"; hatch lines of "Brick"
// and "Concrete", the fills "Gravel" (symbol), "Linear Gradient" and "Grass Image"; the composites'
// separators; surface settings; the zone categories' "Zone Stamp 30"; the states of "All Visible" and
// "Working Layers"; "Layout Pens"; the MEP systems "Supply Air", "Return Air", "Domestic Cold Water";
// building material properties; creation records and modification stamps; the symbol fill "Paving
// Slabs" with a filled area in its motif.
void AddSampleAttributeDefinitions ();
// The geo location of Bern with its survey point on the Swiss grid, and the place settings' date,
// time zone and sun.
void AddSampleSettings ();
// The classification system "Orvak Building Classification" and its items (fixed guids: they take
// none from the stream), before the favorite that names one of them.
void AddSampleClassificationSystem ();
// The walls (exterior or interior), the slabs and the building material "Brick - Load Bearing"
// classified, and the wall tool's default.
void AddSampleClassifications ();
// The exterior walls in creation order, and the building material classified "Masonry".
std::vector<API_Guid> SampleExteriorWalls ();
API_Guid SampleMasonryMaterial ();
// The group "Orvak Project Data" with its definitions, and the first exterior walls' and the
// Masonry material's values.
void AddSampleProperties ();
// Two property objects after the library's other parts, "Wall Listing 30" (walls) and "Finish
// Listing 30" (walls and slabs, its unique id not readable as guids), linked by criteria on the
// first three exterior walls and the ground floor slab; the wall tool's default has them by criteria
// and "Wall Listing 30" individually.
void AddSamplePropertyObjects ();
// The libraries: the parts so far as files of the read-only built-in library with the object
// subtype "Generic Object 30", and the package "Orvak Furniture Package" with "Stool 30".
void AddSampleLibraries ();
// The chair's pictures (preview, dark preview, two GDL pictures and a dark one), its 2D symbol and
// two custom sections.
void AddSampleLibraryContent ();
// Two keynote folders, "03" Concrete and "09" Finishes, with two items each.
void AddSampleKeynotes ();
// The design option sets "Entrance" ("Canopy A", "Canopy B") and "Roof" ("Green Roof"), the
// combinations "Scheme 1" (Canopy A, Green Roof) and "Scheme 2" (Canopy B), and a column after the
// sample's columns, the entrance canopy's post, in "Canopy A".
void AddSampleDesignOptions ();
// The MEP segment tables "Round Duct" and "Steel Pipe", a supply air duct from a "Supply Diffuser
// 30" terminal and a pipe between two "Circulation Pump 30" equipment.
void AddSampleMEP ();
// The reference sets "Duct Sizes" and "Pipe Sizes", the angle sets "Duct Angles" and "Pipe Angles",
// the locked circular tables "Spiral Duct (Standard)" and "Copper Pipe (Standard)", the elbow,
// branch and transition tables of both domains, "Rectangular Duct" and "Cable Trays".
void AddSampleMEPPreferences ();
// The MEP system group "Ventilation" with the supply air duct's physical system "Supply Air".
void AddSampleMEPSystems ();
// The electrical project settings (wiring types "NYM 3x1.5" and "NYM 5x2.5", load classifications
// "Lighting" 1.0 and "Sockets" 0.4), the parts "Electrical Panel 30" and "Socket Outlet 30" (which
// keeps its own size), and the panel "DB-1" with two circuits and three devices, two on the first.
void AddSampleElectrical ();
