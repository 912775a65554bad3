// The registration table: every command of the add-on, group by group, with the version that
// added it and its description. The order of the rows is the order of registration.
#include "CommandRegistration.hpp"
#include "DeveloperTools.hpp"

#include <array>

namespace {

template <size_t N>
constexpr CommandTableGroup Group (const char* name, const CommandTableRow (&rows)[N])
{
	return { name, rows, N };
}

constexpr CommandTableGroup EmptyGroup (const char* name)
{
	return { name, nullptr, 0 };
}

// Rows of commands that are not built yet are not here; the comments keep the table's order.
const CommandTableRow ElementCommands[] = {
	// row 1: GetSelectedElements
	// row 2: GetElementsByType
	// row 3: GetAllElements
	// row 4: CaptureElementState
	// row 5: GetElementChangesSince
	// row 6: ReleaseElementState
	// row 7: GetElementTypeNames
	// row 8: GetElementsInCreationOrder
	// row 9: ChangeSelectionOfElements
	// row 10: FilterElements
	// row 40: GetElementsInDrawOrder
	// row 43: GetSectionElements
	// row 58: HighlightElements
	// row 140: SetElementNotificationClient
	// row 141: RemoveElementNotificationClient
	{ nullptr, nullptr, nullptr }	// keeps the list valid while it has no built row; skipped
};

const CommandTableRow DeveloperCommands[] = {
	{ &RegisterCommand<GenerateDocumentationCommand>, "1.0.7", "Generates files for the documentation. Used by Orvak developers only." },
};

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

const CommandTableGroup* GetCommandTable (size_t& groupCount)
{
	groupCount = CommandTable.size ();
	return CommandTable.data ();
}
