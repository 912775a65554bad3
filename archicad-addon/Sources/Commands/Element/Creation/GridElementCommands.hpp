// The description of one grid element, as the grid commands answer it.
#pragma once

#include "GSRoot/ObjectState.hpp"

struct API_Element;
struct API_AddParType;

// parameters: the element's GDL parameter handle (may be null); withParameters adds "parameters".
GS::ObjectState DescribeGridElement (const API_Element& element, API_AddParType** parameters, bool withParameters);
