/*
 * Tells whether one folder path begins with another; an empty folder path contains every target.
 */
#include "Converters/FolderPaths.hpp"

bool IsPathWithin (const GS::Array<GS::UniString>& target, const GS::Array<GS::UniString>& folder)
{
	if (target.GetSize () < folder.GetSize ())
		return false;
	for (UIndex i = 0; i < folder.GetSize (); ++i)
		if (target[i] != folder[i])
			return false;
	return true;
}
