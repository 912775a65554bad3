// The registration table: every command of the add-on, group by group, with the version that
// added it and its description. The order of the rows is the order of registration.
#include "CommandRegistration.hpp"
#include "DeveloperTools.hpp"
#include "ElementListingCommands.hpp"
#include "ElementStateCommands.hpp"
#include "FilterCommands.hpp"
#include "NotificationCommands.hpp"
#include "SelectionCommands.hpp"

#include <array>

namespace {

// Builds the constant table from which the add-on's commands are registered. Each row pairs a
// registration function with a version and a description, the rows of one group form an array, and
// CommandTable puts the groups in their order. A group refers to its row array instead of copying
// it, which works because the arrays and the table are all constants at namespace scope and last
// as long as the module. No command is registered here: GetCommandTable only hands the finished
// table to its caller.
template <size_t N>
constexpr CommandTableGroup Group (const char* name, const CommandTableRow (&rows)[N])
{
	// N is deduced from the array type, so the count cannot drift from the rows. ElementCommands
	// has 15 rows now, and a sixteenth is counted without any other edit. A plain pointer to rows
	// would not compile here.
	return { name, rows, N };
}

// A group without rows needs its own helper because C++ has no array of length zero, so Group
// could not deduce a count for it. The group still takes its place and its name in the table.
constexpr CommandTableGroup EmptyGroup (const char* name)
{
	// The null row pointer goes together with the count 0. Code that walks a group must go by the
	// count and must not read the first row before checking it.
	return { name, nullptr, 0 };
}

// Only commands that are built have rows; the rows keep the table's order.
const CommandTableRow ElementCommands[] = {
	{ &RegisterCommand<GetSelectedElementsCommand>, "0.1.0", "Gets the list of the currently selected elements. A selected section element is listed as the model element it shows; an empty selection gives an empty list." },
	{ &RegisterCommand<GetElementsByTypeCommand>, "1.0.7", "Returns the identifier of every element of the given type on the plan. With databases it lists each of them in turn, with one execution result per database; filters narrow the list, and Objects that belong to other elements are left out unless IncludeSubElemObjects is given." },
	{ &RegisterCommand<GetAllElementsCommand>, "1.0.7", "Returns the identifier of all elements on the plan. With databases it lists each of them in turn, with one execution result per database; a section element is answered as the model element it was generated from." },
	{ &RegisterCommand<CaptureElementStateCommand>, "1.8.0", "Captures the current state of the elements of the project and returns a stateId for it, so that GetElementChangesSince can later list what was created, modified and deleted since. The type ModificationStamp (the default) notices any change of an element, 3DModel only a change of its 3D model." },
	{ &RegisterCommand<GetElementChangesSinceCommand>, "1.8.0", "Returns the new, modified and deleted elements between a state captured by CaptureElementState and either another captured state (toStateId) or the current state of the project. Both states must have the same type; comparing does not release them." },
	{ &RegisterCommand<ReleaseElementStateCommand>, "1.8.0", "Frees a state captured by CaptureElementState. All states are also freed when a project is created, opened or closed, and when Archicad quits." },
	{ &RegisterCommand<GetElementTypeNamesCommand>, "1.7.3", "Gets the localized names of the given element types, as the running Archicad shows them (for example 'Wand' for Wall in German Archicad). Each type gets its own name or error, in input order." },
	{ &RegisterCommand<GetElementsInCreationOrderCommand>, "1.8.0", "Returns the identifier of every element of the current database, or of the given databases, in the order the elements were created. Section elements and the Objects that belong to other elements are answered as they are." },
	{ &RegisterCommand<ChangeSelectionOfElementsCommand>, "1.0.7", "Adds/removes a number of elements to/from the current selection. The additions are made first, then the removals; every element reports its own execution result." },
	{ &RegisterCommand<FilterElementsCommand>, "1.0.7", "Keeps the elements that match all the given criteria: Archicad's flag filters (filters), layer (layerIndices), home story (floorIndices) and element type (elementTypes). The elements are answered in input order; an element that cannot be read is left out." },
	{ &RegisterCommand<GetElementsInDrawOrderCommand>, "1.7.3", "Returns the identifier of every element of the current database, or of the given databases, in Archicad's drawing order (the order set by Bring to Front and Send to Back), as ACAPI_DrawOrder_DrawOrderGetNext walks it. A section element is answered as the model element it was generated from, each model element once per database." },
	{ &RegisterCommand<GetSectionElementsCommand>, "1.5.8", "Gets the elements drawn in the given section, elevation or interior elevation databases, each with the owner element it was generated from. Without databases it lists the current database." },
	{ &RegisterCommand<HighlightElementsCommand>, "1.0.3", "Highlights the elements given in the elements array. Each element gets its color from highlightedColors; the other elements can be colored with nonHighlightedColor and shown as wireframes in 3D (wireframe3D). An empty elements array removes the highlight." },
	{ &RegisterCommand<AddElementNotificationClientCommand>, "1.2.8", "Sets up a new notification client to receive element events. Each event is posted as JSON to /element_notification on the client (host and port); registering the same host and port again changes which events it receives." },
	{ &RegisterCommand<RemoveElementNotificationClientCommand>, "1.2.8", "Removes an element notification client. The client is named by the host and port it was registered with." },
};

// Even a single command is kept in an array, since Group accepts nothing else; its count comes out
// as 1.
const CommandTableRow DeveloperCommands[] = {
	{ &RegisterCommand<GenerateDocumentationCommand>, "1.0.7", "Generates files for the documentation. Used by Orvak developers only." },
};

// The number 25 must match the list below. With more groups than that the table does not compile,
// but a number that is too large does compile and leaves blank groups at the end. To give an empty
// group its first command, define a row array above the table and replace EmptyGroup with Group in
// the same place, so that the order of the other groups stays as it is. The outer braces belong to
// std::array, the inner ones to the array it holds.
const std::array<CommandTableGroup, 25> CommandTable = { {
	EmptyGroup ("Application Commands"),
	EmptyGroup ("Project Commands"),
	EmptyGroup ("Custom Data Commands"),
	Group ("Element Commands", ElementCommands),
	EmptyGroup ("Element grouping Commands"),
	EmptyGroup ("Favorites Commands"),
	EmptyGroup ("Property Commands"),
	EmptyGroup ("Classification Commands"),
	EmptyGroup ("Attribute Commands"),
	EmptyGroup ("IFC Commands"),
	EmptyGroup ("Library Commands"),
	EmptyGroup ("Teamwork Commands"),
	EmptyGroup ("Navigator Commands"),
	EmptyGroup ("Graphic Override Commands"),
	EmptyGroup ("Issue Management Commands"),
	EmptyGroup ("Revision Management Commands"),
	EmptyGroup ("Design Options Commands"),
	EmptyGroup ("Keynote Commands"),
	EmptyGroup ("Project Data Commands"),
	EmptyGroup ("MEP Commands"),
	EmptyGroup ("MEP Commands (extended)"),
	EmptyGroup ("Analytical Commands"),
	EmptyGroup ("Solid Element Operation Commands"),
	EmptyGroup ("Script UI Commands"),
	Group ("Developer Commands", DeveloperCommands),
} };

}

// The table is local to this source file, so other code reaches it through this function. The
// result points to the first of groupCount groups that lie side by side; it refers to static data
// and must not be freed.
const CommandTableGroup* GetCommandTable (size_t& groupCount)
{
	// The count includes the groups without rows, so it is 25 and not the number of groups that
	// have commands.
	groupCount = CommandTable.size ();
	return CommandTable.data ();
}
