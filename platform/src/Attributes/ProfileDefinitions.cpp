// A profile's cross-section handed with its definition: the library's checks, then copies, so the
// caller keeps and disposes what it handed.
#include "Core/ProjectState.hpp"

#include "GSRoot/HashTable.hpp"
#include "VectorImage/ProfileVectorImage.hpp"

namespace acstub::model {

// What is not handed stays as it is: a change that hands only names keeps the image.
GSErrCode TakeProfileDefinition (const API_AttributeDefExt& defs, AttributeDefinitionData& data)
{
	if (defs.profile_vectorImageItems != nullptr) {
		if (!defs.profile_vectorImageItems->Check ().empty ())
			return APIERR_BADPARS;
		data.profileImage = std::make_shared<const ProfileVectorImage> (*defs.profile_vectorImageItems);
	}
	if (defs.profile_vectorImageParameterNames != nullptr)
		data.profileParameterNames = std::make_shared<const GS::HashTable<GS::Guid, GS::UniString>> (*defs.profile_vectorImageParameterNames);
	return NoError;
}

}
