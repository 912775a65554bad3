var gSchemaDefinitions = {
    "Guid": {
        "type": "string",
        "description": "A Globally Unique Identifier (or Universally Unique Identifier) in its string representation.",
        "pattern": "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"
    },
    "GuidId": {
        "type": "object",
        "description": "An identifier object.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ElementId": {
        "type": "object",
        "description": "The identifier of an element.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "AttributeId": {
        "type": "object",
        "description": "The identifier of an attribute.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "DatabaseId": {
        "type": "object",
        "description": "The identifier of a database.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "NavigatorItemId": {
        "type": "object",
        "description": "The identifier of a navigator item.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "NavigatorItemIds": {
        "type": "array",
        "description": "A list of navigator item identifiers.",
        "items": {
            "type": "object",
            "properties": {
                "navigatorItemId": {
                    "$ref": "#/NavigatorItemId"
                }
            },
            "additionalProperties": false,
            "required": [
                "navigatorItemId"
            ]
        }
    },
    "AddOnViewpointId": {
        "type": "object",
        "description": "The identifier of an add-on viewpoint: the guid of its Project Map item.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "NavigatorItemType": {
        "type": "string",
        "description": "The type of a navigator item; UnknownItem for a type Archicad adds beyond these.",
        "enum": [
            "UndefinedItem",
            "ProjectItem",
            "StoryItem",
            "SectionItem",
            "DetailDrawingItem",
            "PerspectiveItem",
            "AxonometryItem",
            "ListItem",
            "ScheduleItem",
            "TocItem",
            "CameraItem",
            "CameraSetItem",
            "InfoItem",
            "HelpItem",
            "LayoutItem",
            "MasterLayoutItem",
            "BookItem",
            "MasterFolderItem",
            "SubSetItem",
            "TextListItem",
            "ElevationItem",
            "InteriorElevationItem",
            "WorksheetDrawingItem",
            "DocumentFrom3DItem",
            "FolderItem",
            "DrawingItem",
            "UnknownItem"
        ]
    },
    "NavigatorItem": {
        "type": "object",
        "description": "A navigator item with the items below it in its map.",
        "properties": {
            "type": {
                "$ref": "#/NavigatorItemType"
            },
            "name": {
                "type": "string",
                "description": "The name of the item."
            },
            "navigatorItemId": {
                "$ref": "#/NavigatorItemId"
            },
            "prefix": {
                "type": "string",
                "description": "The floor number of a story item with its sign (\"-1\" for the first story below ground); empty for every other item."
            },
            "uiId": {
                "type": "string",
                "description": "The ID of the item."
            },
            "customUiId": {
                "type": "boolean",
                "description": "Whether the item has an ID of its own instead of the one Archicad gives it."
            },
            "customName": {
                "type": "boolean",
                "description": "Whether the item has a name of its own instead of the one Archicad gives it."
            },
            "isIndependent": {
                "type": "boolean",
                "description": "Whether the item is independent of the item it was made from."
            },
            "sourceNavigatorItemId": {
                "$ref": "#/NavigatorItemId",
                "description": "The Project Map item the item was made from; only when there is one."
            },
            "childCount": {
                "type": "integer",
                "description": "The number of the item's direct children, as Archicad counts them; only when asked for."
            },
            "children": {
                "type": "array",
                "description": "The item's direct children in Archicad's order; only when it has any.",
                "items": {
                    "type": "object",
                    "properties": {
                        "navigatorItem": {
                            "$ref": "#/NavigatorItem"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "navigatorItem"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "type",
            "name",
            "navigatorItemId",
            "prefix",
            "uiId",
            "customUiId",
            "customName",
            "isIndependent"
        ]
    },
    "ViewSettings": {
        "type": "object",
        "description": "The settings a navigator view recalls when it is opened.",
        "properties": {
            "modelViewOptions": {
                "type": "string",
                "description": "The name of the model view option combination the view uses; SetViewSettings refuses a name that names none (an empty name keeps none of its own)."
            },
            "layerCombination": {
                "type": "string",
                "description": "The name of the layer combination; SetViewSettings refuses a name that names none (an empty name keeps none of its own)."
            },
            "dimensionStyle": {
                "type": "string",
                "description": "The name of the dimension standard, letter case ignored; SetViewSettings refuses a name that names none."
            },
            "penSetName": {
                "type": "string",
                "description": "The name of the pen set; SetViewSettings refuses a name that names none (an empty name keeps none of its own)."
            },
            "graphicOverrideCombination": {
                "type": "string",
                "description": "The name of the graphic override combination, exactly; SetViewSettings refuses a name that names none (an empty name keeps none of its own)."
            },
            "drawingScale": {
                "type": "integer",
                "description": "The drawing scale of the view as Archicad stores it (100 for 1:100); setting it makes the view keep its own scale."
            },
            "saveZoom": {
                "type": "boolean",
                "description": "Whether the view keeps its own zoom."
            },
            "ignoreSavedZoom": {
                "type": "boolean",
                "description": "Whether the view ignores its saved zoom."
            },
            "zoom": {
                "type": "object",
                "description": "The zoom box of the view, in meters; answered only when saveZoom is true. Given with all four values it also switches saveZoom on; a partial box changes the values given, and a box left with xMin >= xMax or yMin >= yMax is refused.",
                "properties": {
                    "xMin": {
                        "type": "number"
                    },
                    "yMin": {
                        "type": "number"
                    },
                    "xMax": {
                        "type": "number"
                    },
                    "yMax": {
                        "type": "number"
                    }
                },
                "additionalProperties": false
            },
            "rotation": {
                "type": "number",
                "description": "The rotation of the view, in radians."
            },
            "structureDisplay": {
                "type": "string",
                "description": "The Partial Structure Display: EntireStructure, CoreOnly, WithoutFinishes or StructureOnly (any other text sets EntireStructure)."
            },
            "renovationFilterGuid": {
                "type": "object",
                "description": "The renovation filter of the view; answered only when the view has one.",
                "properties": {
                    "guid": {
                        "$ref": "#/Guid"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "guid"
                ]
            },
            "d3styleName": {
                "type": "string",
                "description": "The name of the 3D style."
            },
            "renderingSceneName": {
                "type": "string",
                "description": "The name of the rendering scene."
            },
            "usePhotoRendering": {
                "type": "boolean",
                "description": "Whether the view uses photo rendering."
            }
        },
        "additionalProperties": false
    },
    "ViewSettingsOrError": {
        "description": "The view settings of a navigator view, or an error.",
        "oneOf": [
            {
                "$ref": "#/ViewSettings"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "IssueId": {
        "type": "object",
        "description": "The identifier of an issue.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "PropertyId": {
        "type": "object",
        "description": "The identifier of a property.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "PropertyGroupId": {
        "type": "object",
        "description": "The identifier of a property group.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "PropertyValue": {
        "type": "object",
        "description": "A property value as text, whatever the property's type: numbers, lengths, lists and enumeration choices are one text, read and written by Archicad's own conversion (a point as the decimal mark, metric base units).",
        "properties": {
            "value": {
                "type": "string",
                "description": "The value as text."
            }
        },
        "additionalProperties": false,
        "required": [
            "value"
        ]
    },
    "PropertyIdArrayItem": {
        "type": "object",
        "description": "A property identifier in a list.",
        "properties": {
            "propertyId": {
                "$ref": "#/PropertyId"
            }
        },
        "additionalProperties": false,
        "required": [
            "propertyId"
        ]
    },
    "PropertyIds": {
        "type": "array",
        "description": "A list of properties.",
        "items": {
            "$ref": "#/PropertyIdArrayItem"
        }
    },
    "PropertyIdOrError": {
        "description": "A property identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/PropertyIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "PropertyIdOrErrorArray": {
        "type": "array",
        "description": "One property identifier or error per input item, in the order of the input.",
        "items": {
            "$ref": "#/PropertyIdOrError"
        }
    },
    "PropertyGroupArrayItem": {
        "type": "object",
        "description": "The parameters of a new property group in a list.",
        "properties": {
            "propertyGroup": {
                "type": "object",
                "description": "The new group.",
                "properties": {
                    "name": {
                        "type": "string",
                        "description": "The group's name; not empty."
                    },
                    "description": {
                        "type": "string",
                        "description": "The group's description; empty when omitted."
                    }
                },
                "additionalProperties": false
            }
        },
        "additionalProperties": false
    },
    "PropertyGroupIdArrayItem": {
        "type": "object",
        "description": "A property group identifier in a list.",
        "properties": {
            "propertyGroupId": {
                "$ref": "#/PropertyGroupId"
            }
        },
        "additionalProperties": false
    },
    "PropertyGroupIdOrError": {
        "description": "A property group identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/PropertyGroupIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "PropertyGroupUpdate": {
        "type": "object",
        "description": "The changes of one custom property group; only the fields given change.",
        "properties": {
            "propertyGroupId": {
                "$ref": "#/PropertyGroupId"
            },
            "name": {
                "type": "string",
                "description": "The new name."
            },
            "description": {
                "type": "string",
                "description": "The new description."
            }
        },
        "additionalProperties": false
    },
    "ClassificationItemIdArrayItem": {
        "type": "object",
        "description": "A classification item identifier in a list.",
        "properties": {
            "classificationItemId": {
                "$ref": "#/ClassificationItemId"
            }
        },
        "additionalProperties": false
    },
    "ClassificationItemIdArrayItems": {
        "type": "array",
        "description": "A list of classification items.",
        "items": {
            "$ref": "#/ClassificationItemIdArrayItem"
        }
    },
    "PropertyEnumValueToAdd": {
        "type": "object",
        "description": "An enumeration option to add.",
        "properties": {
            "enumValue": {
                "type": "object",
                "properties": {
                    "displayValue": {
                        "type": "string",
                        "description": "The text the user sees."
                    },
                    "nonLocalizedValue": {
                        "type": "string",
                        "description": "The option's text that does not depend on the language; none when omitted."
                    }
                },
                "additionalProperties": false
            }
        },
        "additionalProperties": false
    },
    "PropertyDefaultValue": {
        "type": "object",
        "description": "A default value: expressions (the default is expression based) or a basic value.",
        "properties": {
            "expressions": {
                "type": "array",
                "description": "The expressions; when not empty the default is expression based and basicDefaultValue is not read.",
                "items": {
                    "type": "string"
                }
            },
            "basicDefaultValue": {
                "type": "object",
                "description": "The basic default value.",
                "properties": {
                    "status": {
                        "type": "string",
                        "description": "\"normal\" (the value is read), \"userUndefined\", or any other text for a null value."
                    },
                    "value": {
                        "description": "For \"normal\": a number, integer, string, boolean or guid text as the type wants; an array of those for a list; {\"type\": \"displayValue\" or \"nonLocalizedValue\", and that field's text} for a single choice enumeration; an array of {\"enumValueId\": such an object} for a multiple choice enumeration."
                    }
                },
                "additionalProperties": false
            }
        },
        "additionalProperties": false
    },
    "PropertyDefinitionArrayItem": {
        "type": "object",
        "description": "The parameters of a new custom property definition in a list.",
        "properties": {
            "propertyDefinition": {
                "type": "object",
                "description": "The new definition.",
                "properties": {
                    "group": {
                        "type": "object",
                        "description": "The group of the new definition, by its identifier or, when that is omitted, by its name.",
                        "properties": {
                            "propertyGroupId": {
                                "$ref": "#/PropertyGroupId"
                            },
                            "name": {
                                "type": "string",
                                "description": "The group's name."
                            }
                        },
                        "additionalProperties": false
                    },
                    "name": {
                        "type": "string",
                        "description": "The definition's name; not empty."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description; empty when omitted."
                    },
                    "type": {
                        "type": "string",
                        "description": "One of \"number\", \"integer\", \"string\", \"boolean\", \"guid\", \"length\", \"area\", \"volume\", \"angle\", \"singleEnum\", \"multiEnum\", \"numberList\", \"integerList\", \"stringList\", \"booleanList\", \"lengthList\", \"areaList\", \"volumeList\", \"angleList\"."
                    },
                    "availability": {
                        "$ref": "#/ClassificationItemIdArrayItems",
                        "description": "The classification items the property is available for, in this order."
                    },
                    "possibleEnumValues": {
                        "type": "array",
                        "description": "The options of an enumeration, in display order.",
                        "items": {
                            "$ref": "#/PropertyEnumValueToAdd"
                        }
                    },
                    "defaultValue": {
                        "$ref": "#/PropertyDefaultValue"
                    },
                    "isEditable": {
                        "type": "boolean",
                        "description": "Whether users may edit the values; false when omitted."
                    }
                },
                "additionalProperties": false
            }
        },
        "additionalProperties": false
    },
    "PropertyDefinitionUpdate": {
        "type": "object",
        "description": "The changes of one custom property definition; only the fields given change and the definition keeps its guid.",
        "properties": {
            "propertyId": {
                "$ref": "#/PropertyId"
            },
            "name": {
                "type": "string",
                "description": "The new name."
            },
            "description": {
                "type": "string",
                "description": "The new description."
            },
            "groupId": {
                "$ref": "#/PropertyGroupId"
            },
            "renameEnumValues": {
                "type": "array",
                "description": "Options to rename, by their identifier.",
                "items": {
                    "type": "object",
                    "properties": {
                        "enumValueId": {
                            "$ref": "#/GuidId"
                        },
                        "displayValue": {
                            "type": "string"
                        },
                        "nonLocalizedValue": {
                            "type": "string"
                        }
                    },
                    "additionalProperties": false
                }
            },
            "removeEnumValues": {
                "type": "array",
                "description": "Options to remove, by their identifier.",
                "items": {
                    "type": "object",
                    "properties": {
                        "enumValueId": {
                            "$ref": "#/GuidId"
                        }
                    },
                    "additionalProperties": false
                }
            },
            "possibleEnumValues": {
                "type": "array",
                "description": "Options to add; one whose display value or non-localized value an option has already is skipped.",
                "items": {
                    "$ref": "#/PropertyEnumValueToAdd"
                }
            },
            "enumOrder": {
                "type": "array",
                "description": "The display values of all options in their new order.",
                "items": {
                    "type": "string"
                }
            },
            "availability": {
                "type": "object",
                "description": "{\"set\": list} replaces the availability; {\"add\": list, \"remove\": list} edits it.",
                "properties": {
                    "set": {
                        "$ref": "#/ClassificationItemIdArrayItems"
                    },
                    "add": {
                        "$ref": "#/ClassificationItemIdArrayItems"
                    },
                    "remove": {
                        "$ref": "#/ClassificationItemIdArrayItems"
                    }
                },
                "additionalProperties": false
            },
            "expressions": {
                "type": "array",
                "description": "The new expressions of an expression based property.",
                "items": {
                    "type": "string"
                }
            },
            "defaultValue": {
                "$ref": "#/PropertyDefaultValue"
            }
        },
        "additionalProperties": false
    },
    "PropertyValueArrayItem": {
        "type": "object",
        "description": "The value of one property in a list.",
        "properties": {
            "propertyValue": {
                "$ref": "#/PropertyValue"
            }
        },
        "additionalProperties": false,
        "required": [
            "propertyValue"
        ]
    },
    "PropertyValueOrErrorItem": {
        "type": "object",
        "description": "The value of one property, or an error in its place; isAvailable only when availability was asked for.",
        "properties": {
            "propertyValue": {
                "$ref": "#/PropertyValue"
            },
            "error": {
                "$ref": "#/Error"
            },
            "isAvailable": {
                "type": "boolean",
                "description": "Whether the property is available for the element (for example by its classification)."
            }
        },
        "additionalProperties": false,
        "oneOf": [
            {
                "required": [
                    "propertyValue"
                ]
            },
            {
                "required": [
                    "error"
                ]
            }
        ]
    },
    "PropertyValuesOrError": {
        "type": "object",
        "description": "The values of the requested properties of one element, in the order of the properties, or an error for the element as a whole.",
        "properties": {
            "propertyValues": {
                "type": "array",
                "items": {
                    "$ref": "#/PropertyValueOrErrorItem"
                }
            },
            "error": {
                "$ref": "#/Error"
            }
        },
        "additionalProperties": false,
        "oneOf": [
            {
                "required": [
                    "propertyValues"
                ]
            },
            {
                "required": [
                    "error"
                ]
            }
        ]
    },
    "PropertyValuesOrErrorArray": {
        "type": "array",
        "description": "A list of property values or errors, one item per element.",
        "items": {
            "$ref": "#/PropertyValuesOrError"
        }
    },
    "ElementPropertyValue": {
        "type": "object",
        "description": "A property value of an element.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "propertyId": {
                "$ref": "#/PropertyId"
            },
            "propertyValue": {
                "$ref": "#/PropertyValue"
            }
        },
        "additionalProperties": false,
        "required": [
            "elementId",
            "propertyId",
            "propertyValue"
        ]
    },
    "ElementPropertyValues": {
        "type": "array",
        "description": "A list of element property values.",
        "items": {
            "$ref": "#/ElementPropertyValue"
        }
    },
    "AttributePropertyValue": {
        "type": "object",
        "description": "A property value of an attribute.",
        "properties": {
            "attributeId": {
                "$ref": "#/AttributeId"
            },
            "propertyId": {
                "$ref": "#/PropertyId"
            },
            "propertyValue": {
                "$ref": "#/PropertyValue"
            }
        },
        "additionalProperties": false,
        "required": [
            "attributeId",
            "propertyId",
            "propertyValue"
        ]
    },
    "AttributePropertyValues": {
        "type": "array",
        "description": "A list of attribute property values.",
        "items": {
            "$ref": "#/AttributePropertyValue"
        }
    },
    "PropertyGroupDetails": {
        "type": "object",
        "description": "A property group.",
        "properties": {
            "propertyGroupId": {
                "$ref": "#/PropertyGroupId"
            },
            "name": {
                "type": "string"
            },
            "description": {
                "type": "string"
            },
            "isCustom": {
                "type": "boolean",
                "description": "Whether the group is a custom (user defined) one."
            }
        },
        "additionalProperties": false,
        "required": [
            "propertyGroupId",
            "name",
            "description",
            "isCustom"
        ]
    },
    "PropertyEnumValue": {
        "type": "object",
        "description": "An option of an enumeration property.",
        "properties": {
            "displayValue": {
                "type": "string",
                "description": "The text the user sees."
            },
            "nonLocalizedValue": {
                "type": "string",
                "description": "The option's non-localized text, when it has one."
            },
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "displayValue",
            "guid"
        ]
    },
    "PropertyDetails": {
        "type": "object",
        "description": "A property definition with its type, value and measure kinds, editability, default value, availability and enumeration options.",
        "properties": {
            "propertyId": {
                "$ref": "#/PropertyId"
            },
            "propertyType": {
                "type": "string",
                "enum": [
                    "StaticBuiltIn",
                    "DynamicBuiltIn",
                    "Custom",
                    ""
                ]
            },
            "propertyGroupName": {
                "type": "string"
            },
            "propertyName": {
                "type": "string"
            },
            "propertyCollectionType": {
                "type": "string",
                "enum": [
                    "Undefined",
                    "Single",
                    "List",
                    "SingleChoiceEnumeration",
                    "MultipleChoiceEnumeration",
                    ""
                ]
            },
            "propertyValueType": {
                "type": "string",
                "enum": [
                    "Undefined",
                    "Integer",
                    "Real",
                    "String",
                    "Boolean",
                    "Guid",
                    ""
                ]
            },
            "propertyMeasureType": {
                "type": "string",
                "enum": [
                    "Undefined",
                    "Default",
                    "Length",
                    "Area",
                    "Volume",
                    "Angle",
                    ""
                ]
            },
            "propertyIsEditable": {
                "type": "boolean"
            },
            "isExpressionBased": {
                "type": "boolean",
                "description": "Whether the default value is expression based."
            },
            "propertyGroupId": {
                "$ref": "#/PropertyGroupId"
            },
            "propertyDescription": {
                "type": "string"
            },
            "defaultValueDisplay": {
                "type": "string",
                "description": "The default value as display text (custom properties with a normal default that is not expression based)."
            },
            "availability": {
                "type": "array",
                "description": "The classification items the custom property is available for.",
                "items": {
                    "type": "object",
                    "properties": {
                        "classificationItemId": {
                            "type": "object",
                            "description": "The identifier of a classification item.",
                            "properties": {
                                "guid": {
                                    "$ref": "#/Guid"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "guid"
                            ]
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "classificationItemId"
                    ]
                }
            },
            "defaultEnumValueIds": {
                "type": "array",
                "description": "The options of the default value (custom enumeration properties).",
                "items": {
                    "type": "object",
                    "description": "The identifier of an enumeration option.",
                    "properties": {
                        "guid": {
                            "$ref": "#/Guid"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "guid"
                    ]
                }
            },
            "possibleEnumValues": {
                "type": "array",
                "description": "The options of an enumeration property, in order.",
                "items": {
                    "type": "object",
                    "properties": {
                        "enumValue": {
                            "$ref": "#/PropertyEnumValue"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "enumValue"
                    ]
                }
            },
            "expressions": {
                "type": "array",
                "description": "The expressions of an expression-based default value.",
                "items": {
                    "type": "string"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "propertyId",
            "propertyType",
            "propertyGroupName",
            "propertyName",
            "propertyCollectionType",
            "propertyValueType",
            "propertyMeasureType",
            "propertyIsEditable",
            "isExpressionBased",
            "propertyGroupId",
            "propertyDescription"
        ]
    },
    "ClassificationItemId": {
        "type": "object",
        "description": "The identifier of a classification item.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "DesignOptionId": {
        "type": "object",
        "description": "The identifier of a design option.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "DesignOptionSetId": {
        "type": "object",
        "description": "The identifier of a design option set.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "DesignOptionCombinationId": {
        "type": "object",
        "description": "The identifier of a design option combination.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "GraphicOverrideCombinationId": {
        "type": "object",
        "description": "The identifier of a graphic override combination.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "KeynoteItemId": {
        "type": "object",
        "description": "The identifier of a keynote item.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "KeynoteFolderId": {
        "type": "object",
        "description": "The identifier of a keynote folder.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ProjectInfoGroupId": {
        "type": "object",
        "description": "The identifier of a Project Info group.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "MEPSystemGroupId": {
        "type": "object",
        "description": "The identifier of an MEP system group.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "MEPPhysicalSystemId": {
        "type": "object",
        "description": "The identifier of an MEP physical system.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ElementStateId": {
        "type": "object",
        "description": "The identifier of an element state captured by CaptureElementState.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ElementStateType": {
        "type": "string",
        "description": "What counts as a change of an element: ModificationStamp (the default) any change of it, 3DModel only a change of its 3D model.",
        "enum": [
            "ModificationStamp",
            "3DModel"
        ]
    },
    "ElementCategoryType": {
        "type": "string",
        "description": "The type of an element category.",
        "enum": [
            "StructuralFunction",
            "Position",
            "RenovationStatus",
            "RenovationFilter",
            "BRI"
        ]
    },
    "ElementCategoryId": {
        "type": "object",
        "description": "The identifier of an element category.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ElementCategoryValueId": {
        "type": "object",
        "description": "The identifier of a value of an element category.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ElementIdArrayItem": {
        "type": "object",
        "description": "An element identifier in a list.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            }
        },
        "additionalProperties": false,
        "required": [
            "elementId"
        ]
    },
    "AttributeIdArrayItem": {
        "type": "object",
        "description": "An attribute identifier in a list.",
        "properties": {
            "attributeId": {
                "$ref": "#/AttributeId"
            }
        },
        "additionalProperties": false,
        "required": [
            "attributeId"
        ]
    },
    "Elements": {
        "type": "array",
        "description": "A list of elements.",
        "items": {
            "$ref": "#/ElementIdArrayItem"
        }
    },
    "AttributeIds": {
        "type": "array",
        "description": "A list of attributes.",
        "items": {
            "$ref": "#/AttributeIdArrayItem"
        }
    },
    "AttributeFolder": {
        "type": "object",
        "description": "An attribute folder, by attribute type and path.",
        "properties": {
            "attributeType": {
                "$ref": "#/AttributeType"
            },
            "path": {
                "type": "array",
                "description": "The folder names from the root folder down to the folder, the root folder itself not included; empty or absent for the root folder.",
                "items": {
                    "type": "string"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "attributeType"
        ]
    },
    "AttributeFolders": {
        "type": "array",
        "description": "A list of attribute folders.",
        "items": {
            "$ref": "#/AttributeFolder"
        }
    },
    "Databases": {
        "type": "array",
        "description": "A list of databases.",
        "items": {
            "type": "object",
            "description": "A database identifier in a list.",
            "properties": {
                "databaseId": {
                    "$ref": "#/DatabaseId"
                }
            },
            "additionalProperties": false,
            "required": [
                "databaseId"
            ]
        }
    },
    "NavigatorItemIdOrError": {
        "description": "A navigator item identifier or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "navigatorItemId": {
                        "$ref": "#/NavigatorItemId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "navigatorItemId"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "DatabaseIdsOrErrors": {
        "type": "array",
        "description": "One item per input item, in its order: a database id or the item's error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "databaseId": {
                            "$ref": "#/DatabaseId"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "databaseId"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "LayoutCustomData": {
        "type": "object",
        "description": "The value of one Layout Info custom field of a layout.",
        "properties": {
            "customSchemeKey": {
                "type": "string",
                "description": "The field's key: its guid as text."
            },
            "customSchemeValue": {
                "type": "string",
                "description": "The layout's value of the field."
            },
            "customSchemeName": {
                "type": "string",
                "description": "The field's name in the custom scheme; absent when the scheme holds no name for the key."
            }
        },
        "additionalProperties": false,
        "required": [
            "customSchemeKey",
            "customSchemeValue"
        ]
    },
    "LayoutCustomDataToSet": {
        "type": "object",
        "description": "One Layout Info custom field value to write, the field named by its key or by its name.",
        "properties": {
            "customSchemeKey": {
                "type": "string",
                "description": "The field's key: its guid as text, as GetLayoutCustomScheme answers it."
            },
            "customSchemeName": {
                "type": "string",
                "description": "The field's name in the custom scheme (the first field of that name); used only when customSchemeKey is absent."
            },
            "customSchemeValue": {
                "type": "string",
                "description": "The new value."
            }
        },
        "additionalProperties": false
    },
    "Error": {
        "type": "object",
        "description": "The details of an error.",
        "properties": {
            "code": {
                "type": "integer",
                "description": "The code of the error."
            },
            "message": {
                "type": "string",
                "description": "The error message."
            }
        },
        "additionalProperties": false,
        "required": [
            "code",
            "message"
        ]
    },
    "ErrorItem": {
        "type": "object",
        "description": "An error in place of a result.",
        "properties": {
            "error": {
                "$ref": "#/Error"
            }
        },
        "additionalProperties": false,
        "required": [
            "error"
        ]
    },
    "FailedExecutionResult": {
        "type": "object",
        "description": "The result of a failed execution.",
        "properties": {
            "error": {
                "$ref": "#/Error"
            },
            "success": {
                "type": "boolean",
                "description": "Always false for a failed execution.",
                "enum": [
                    false
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "error",
            "success"
        ]
    },
    "SuccessfulExecutionResult": {
        "type": "object",
        "description": "The result of a successful execution.",
        "properties": {
            "success": {
                "type": "boolean",
                "description": "Always true for a successful execution.",
                "enum": [
                    true
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "success"
        ]
    },
    "IFCElementsToExport": {
        "type": "string",
        "description": "The elements an IFC save exports.",
        "enum": [
            "EntireProject",
            "VisibleElementsOnAllStories",
            "AllElementsOnCurrentStory",
            "VisibleElementsOnCurrentStory",
            "SelectedElementsOnly"
        ]
    },
    "ExecutionResult": {
        "description": "The result of an execution.",
        "oneOf": [
            {
                "$ref": "#/SuccessfulExecutionResult"
            },
            {
                "$ref": "#/FailedExecutionResult"
            }
        ]
    },
    "ExecutionResults": {
        "type": "array",
        "description": "One execution result per input item, in the order of the input.",
        "items": {
            "$ref": "#/ExecutionResult"
        }
    },
    "ElementIdOrError": {
        "description": "An element identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/ElementIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementIdsOrErrors": {
        "type": "array",
        "description": "One element identifier or error per input item, in the order of the input.",
        "items": {
            "$ref": "#/ElementIdOrError"
        }
    },
    "ElementsWithExecutionResultsOrError": {
        "description": "The elements of the listed databases, database after database, with one execution result per database when databases were given; or the error of the whole command.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "elements": {
                        "$ref": "#/Elements"
                    },
                    "executionResultForDatabases": {
                        "$ref": "#/ExecutionResults"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elements"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "AttributeIdsOrErrors": {
        "type": "array",
        "description": "One attribute identifier or error per input item, in the order of the input.",
        "items": {
            "oneOf": [
                {
                    "$ref": "#/AttributeIdArrayItem"
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "LayerAttributeField": {
        "type": "string",
        "description": "A field of a Layer that GetLayers can return.",
        "enum": [
            "isHidden",
            "isLocked",
            "isWireframe",
            "intersectionGroupNr"
        ]
    },
    "LayerAttributeOrError": {
        "description": "A Layer attribute or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Layer attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "isHidden": {
                        "type": "boolean",
                        "description": "The layer is hidden."
                    },
                    "isLocked": {
                        "type": "boolean",
                        "description": "The layer is locked."
                    },
                    "isWireframe": {
                        "type": "boolean",
                        "description": "The layer forces wireframe display."
                    },
                    "intersectionGroupNr": {
                        "type": "integer",
                        "description": "The intersection group number of the layer."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "LayersOfLayerCombination": {
        "type": "array",
        "description": "The status of the layers in a layer combination.",
        "items": {
            "type": "object",
            "description": "The status of one layer in a layer combination.",
            "properties": {
                "attributeId": {
                    "$ref": "#/AttributeId"
                },
                "isHidden": {
                    "type": "boolean",
                    "description": "The layer is hidden."
                },
                "isLocked": {
                    "type": "boolean",
                    "description": "The layer is locked."
                },
                "isWireframe": {
                    "type": "boolean",
                    "description": "The layer forces wireframe display."
                },
                "intersectionGroupNr": {
                    "type": "integer",
                    "description": "The intersection group number of the layer."
                }
            },
            "additionalProperties": false,
            "required": [
                "attributeId",
                "isHidden",
                "isLocked",
                "isWireframe",
                "intersectionGroupNr"
            ]
        }
    },
    "LayerCombinationAttributeOrError": {
        "description": "A layer combination or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "layerCombination": {
                        "type": "object",
                        "description": "The details of a layer combination.",
                        "properties": {
                            "attributeId": {
                                "$ref": "#/AttributeId"
                            },
                            "attributeIndex": {
                                "type": "integer",
                                "description": "The index of the layer combination."
                            },
                            "name": {
                                "type": "string",
                                "description": "The name of the layer combination."
                            },
                            "layers": {
                                "$ref": "#/LayersOfLayerCombination"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "attributeId",
                            "attributeIndex",
                            "name",
                            "layers"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "layerCombination"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "PenData": {
        "type": "object",
        "description": "A pen to change: its number and the fields to change; the fields left out stay as they are.",
        "properties": {
            "index": {
                "type": "integer",
                "description": "The pen number, from 1 to 255."
            },
            "color": {
                "$ref": "#/ColorRGB",
                "description": "The new color of the pen."
            },
            "width": {
                "type": "number",
                "description": "The new width of the pen in millimetres."
            },
            "description": {
                "type": "string",
                "description": "The new description of the pen, cut to fit 127 bytes."
            }
        },
        "additionalProperties": false
    },
    "PenTablePen": {
        "type": "object",
        "description": "A pen of a pen table.",
        "properties": {
            "index": {
                "type": "integer",
                "description": "The index of the pen."
            },
            "color": {
                "$ref": "#/ColorRGB"
            },
            "width": {
                "type": "number",
                "description": "The width of the pen."
            },
            "description": {
                "type": "string",
                "description": "The description of the pen."
            }
        },
        "additionalProperties": false,
        "required": [
            "index",
            "color",
            "width",
            "description"
        ]
    },
    "PenTableAttributeField": {
        "type": "string",
        "description": "A field of a Pen Table that GetPenTables can return.",
        "enum": [
            "isActiveForModel",
            "isActiveForLayout",
            "pens"
        ]
    },
    "PenTableAttributeOrError": {
        "description": "A Pen Table attribute or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Pen Table attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "isActiveForModel": {
                        "type": "boolean",
                        "description": "The pen table is in effect for model views."
                    },
                    "isActiveForLayout": {
                        "type": "boolean",
                        "description": "The pen table is in effect for layouts."
                    },
                    "pens": {
                        "type": "array",
                        "description": "Every pen of the pen table, in the table's order.",
                        "items": {
                            "$ref": "#/PenTablePen"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "CompositeAttributeField": {
        "type": "string",
        "description": "A field of a Composite that GetComposites can return.",
        "enum": [
            "useWith",
            "skins",
            "separators"
        ]
    },
    "CompositeAttributeOrError": {
        "description": "A Composite attribute or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Composite attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "useWith": {
                        "type": "array",
                        "description": "The element kinds that can use the composite.",
                        "items": {
                            "type": "string",
                            "enum": [
                                "Wall",
                                "Slab",
                                "Roof",
                                "Shell"
                            ]
                        }
                    },
                    "skins": {
                        "type": "array",
                        "description": "The skins of the composite, in stored order.",
                        "items": {
                            "type": "object",
                            "description": "A skin of a composite.",
                            "properties": {
                                "type": {
                                    "type": "string",
                                    "description": "The kind of the skin; a skin marked both core and finish is a core skin.",
                                    "enum": [
                                        "Core",
                                        "Finish",
                                        "Other"
                                    ]
                                },
                                "framePen": {
                                    "type": "integer",
                                    "description": "The pen of the skin's contour."
                                },
                                "thickness": {
                                    "type": "number",
                                    "description": "The thickness of the skin in meters."
                                },
                                "buildingMaterialId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "type",
                                "framePen",
                                "thickness"
                            ]
                        }
                    },
                    "separators": {
                        "type": "array",
                        "description": "The lines between and around the skins, in stored order.",
                        "items": {
                            "type": "object",
                            "description": "A line between or around the skins of a composite.",
                            "properties": {
                                "linePen": {
                                    "type": "integer",
                                    "description": "The pen of the line."
                                },
                                "lineTypeId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "linePen"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "SurfaceType": {
        "type": "string",
        "description": "The material type of a Surface.",
        "enum": [
            "General",
            "Simple",
            "Matte",
            "Metal",
            "Plastic",
            "Glass",
            "Glowing",
            "Constant"
        ]
    },
    "Texture": {
        "type": "object",
        "description": "The texture of a Surface.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the texture."
            },
            "rotationAngle": {
                "type": "number",
                "description": "The rotation angle of the texture."
            },
            "xSize": {
                "type": "number",
                "description": "The horizontal size of the texture."
            },
            "ySize": {
                "type": "number",
                "description": "The vertical size of the texture."
            },
            "useAlphaChannel": {
                "type": "boolean",
                "description": "The texture's alpha channel is used."
            },
            "FitPicture": {
                "type": "boolean",
                "description": "The picture is fitted to the texture's size."
            },
            "FillRectangle": {
                "type": "boolean",
                "description": "The texture fills its rectangle with the picture's natural proportions."
            },
            "alphaChannelChangesTransparency": {
                "type": "boolean",
                "description": "The alpha channel changes the transparency."
            },
            "alphaChannelChangesDiffuseColor": {
                "type": "boolean",
                "description": "The alpha channel changes the diffuse color."
            },
            "alphaChannelChangesSpecularColor": {
                "type": "boolean",
                "description": "The alpha channel changes the specular color."
            },
            "alphaChannelChangesAmbientColor": {
                "type": "boolean",
                "description": "The alpha channel changes the ambient color."
            },
            "alphaChannelChangesSurfaceColor": {
                "type": "boolean",
                "description": "The alpha channel changes the surface color."
            },
            "mirrorX": {
                "type": "boolean",
                "description": "The texture is mirrored horizontally."
            },
            "mirrorY": {
                "type": "boolean",
                "description": "The texture is mirrored vertically."
            }
        },
        "additionalProperties": false
    },
    "SurfaceAttributeField": {
        "type": "string",
        "description": "A field of a Surface that GetSurfaces can return.",
        "enum": [
            "materialType",
            "ambientReflection",
            "diffuseReflection",
            "specularReflection",
            "transparency",
            "shine",
            "transparencyAttenuation",
            "emissionAttenuation",
            "surfaceColor",
            "specularColor",
            "emissionColor",
            "fillId",
            "texture"
        ]
    },
    "SurfaceAttributeOrError": {
        "description": "A Surface attribute or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Surface attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "materialType": {
                        "$ref": "#/SurfaceType"
                    },
                    "ambientReflection": {
                        "type": "number",
                        "description": "The ambient reflection value."
                    },
                    "diffuseReflection": {
                        "type": "number",
                        "description": "The diffuse reflection value."
                    },
                    "specularReflection": {
                        "type": "number",
                        "description": "The specular reflection value."
                    },
                    "transparency": {
                        "type": "number",
                        "description": "The transparency value."
                    },
                    "shine": {
                        "type": "number",
                        "description": "The shininess value."
                    },
                    "transparencyAttenuation": {
                        "type": "number",
                        "description": "The transparency attenuation value."
                    },
                    "emissionAttenuation": {
                        "type": "number",
                        "description": "The emission attenuation value."
                    },
                    "surfaceColor": {
                        "$ref": "#/ColorRGB"
                    },
                    "specularColor": {
                        "$ref": "#/ColorRGB"
                    },
                    "emissionColor": {
                        "$ref": "#/ColorRGB"
                    },
                    "fillId": {
                        "$ref": "#/AttributeIdArrayItem"
                    },
                    "texture": {
                        "$ref": "#/Texture"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "BuildingMaterialAttributeField": {
        "type": "string",
        "description": "A field of a Building Material that GetBuildingMaterials can return.",
        "enum": [
            "id",
            "manufacturer",
            "description",
            "connPriority",
            "cutFillIndex",
            "cutFillPen",
            "cutFillBackgroundPen",
            "cutSurfaceIndex",
            "cutFillOrientation",
            "thermalConductivity",
            "density",
            "heatCapacity",
            "embodiedEnergy",
            "embodiedCarbon",
            "showUncutLines",
            "collisionDetection"
        ]
    },
    "BuildingMaterialAttributeOrError": {
        "description": "A Building Material attribute or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Building Material attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "id": {
                        "type": "string",
                        "description": "The ID text of the building material."
                    },
                    "manufacturer": {
                        "type": "string",
                        "description": "The manufacturer of the building material."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description of the building material."
                    },
                    "connPriority": {
                        "type": "integer",
                        "description": "The intersection priority as the user interface shows it."
                    },
                    "cutFillIndex": {
                        "type": "integer",
                        "description": "The attribute index of the cut fill."
                    },
                    "cutFillPen": {
                        "type": "integer",
                        "description": "The foreground pen of the cut fill."
                    },
                    "cutFillBackgroundPen": {
                        "type": "integer",
                        "description": "The background pen of the cut fill."
                    },
                    "cutSurfaceIndex": {
                        "type": "integer",
                        "description": "The attribute index of the cut surface."
                    },
                    "cutFillOrientation": {
                        "type": "string",
                        "description": "How the cut fill is oriented.",
                        "enum": [
                            "ProjectOrigin",
                            "ElementOrigin",
                            "FitToSkin"
                        ]
                    },
                    "thermalConductivity": {
                        "type": "number",
                        "description": "The thermal conductivity."
                    },
                    "density": {
                        "type": "number",
                        "description": "The density."
                    },
                    "heatCapacity": {
                        "type": "number",
                        "description": "The heat capacity."
                    },
                    "embodiedEnergy": {
                        "type": "number",
                        "description": "The embodied energy."
                    },
                    "embodiedCarbon": {
                        "type": "number",
                        "description": "The embodied carbon."
                    },
                    "showUncutLines": {
                        "type": "boolean",
                        "description": "Uncut lines are shown."
                    },
                    "collisionDetection": {
                        "type": "boolean",
                        "description": "The building material takes part in collision detection."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementType": {
        "type": "string",
        "description": "The type of an element.",
        "enum": [
            "Wall",
            "Column",
            "Beam",
            "Window",
            "Door",
            "Object",
            "Lamp",
            "Slab",
            "Roof",
            "Mesh",
            "Dimension",
            "RadialDimension",
            "LevelDimension",
            "AngleDimension",
            "Text",
            "Label",
            "Zone",
            "Hatch",
            "Line",
            "PolyLine",
            "Arc",
            "Circle",
            "Spline",
            "Hotspot",
            "CutPlane",
            "Camera",
            "CamSet",
            "Group",
            "SectElem",
            "Drawing",
            "Picture",
            "Detail",
            "Elevation",
            "InteriorElevation",
            "Worksheet",
            "Hotlink",
            "CurtainWall",
            "CurtainWallSegment",
            "CurtainWallFrame",
            "CurtainWallPanel",
            "CurtainWallJunction",
            "CurtainWallAccessory",
            "Shell",
            "Skylight",
            "Morph",
            "ChangeMarker",
            "Stair",
            "Riser",
            "Tread",
            "StairStructure",
            "Railing",
            "RailingToprail",
            "RailingHandrail",
            "RailingRail",
            "RailingPost",
            "RailingInnerPost",
            "RailingBaluster",
            "RailingPanel",
            "RailingSegment",
            "RailingNode",
            "RailingBalusterSet",
            "RailingPattern",
            "RailingToprailEnd",
            "RailingHandrailEnd",
            "RailingRailEnd",
            "RailingToprailConnection",
            "RailingHandrailConnection",
            "RailingRailConnection",
            "RailingEndFinish",
            "BeamSegment",
            "ColumnSegment",
            "Opening"
        ]
    },
    "ElementFilter": {
        "type": "string",
        "description": "A filter that an element must pass. IncludeSubElemObjects filters nothing: it makes the element listings include the Objects that belong to other elements (zone stamps, stair and railing parts).",
        "enum": [
            "IsEditable",
            "IsVisibleByLayer",
            "OnActualFloor",
            "IsVisibleIn3D",
            "InMyWorkspace",
            "IsIndependent",
            "OnActualLayout",
            "InCroppedView",
            "HasAccessRight",
            "IsVisibleByRenovation",
            "IsOverriddenByRenovation",
            "IsVisibleByStructureDisplay",
            "IncludeSubElemObjects"
        ]
    },
    "Coordinate2D": {
        "type": "object",
        "description": "2D coordinate.",
        "properties": {
            "x": {
                "type": "number",
                "description": "X value of the coordinate."
            },
            "y": {
                "type": "number",
                "description": "Y value of the coordinate."
            }
        },
        "additionalProperties": false,
        "required": [
            "x",
            "y"
        ]
    },
    "Coordinate3D": {
        "type": "object",
        "description": "3D coordinate.",
        "properties": {
            "x": {
                "type": "number",
                "description": "X value of the coordinate."
            },
            "y": {
                "type": "number",
                "description": "Y value of the coordinate."
            },
            "z": {
                "type": "number",
                "description": "Z value of the coordinate."
            }
        },
        "additionalProperties": false,
        "required": [
            "x",
            "y",
            "z"
        ]
    },
    "PolyArc": {
        "type": "object",
        "description": "An arc segment of a polygon; the indices count from 0 within the contour the arc belongs to.",
        "properties": {
            "begIndex": {
                "type": "integer",
                "description": "Index of the coordinate where the arc begins."
            },
            "endIndex": {
                "type": "integer",
                "description": "Index of the coordinate where the arc ends."
            },
            "arcAngle": {
                "type": "number",
                "description": "The angle of the arc; positive for a counter-clockwise arc. Less than a full turn (2 pi radians) either way: a larger angle is refused."
            }
        },
        "additionalProperties": false,
        "required": [
            "begIndex",
            "endIndex",
            "arcAngle"
        ]
    },
    "Holes2D": {
        "type": "array",
        "description": "The holes of a polygon.",
        "items": {
            "type": "object",
            "properties": {
                "polygonOutline": {
                    "type": "array",
                    "items": {
                        "$ref": "#/Coordinate2D"
                    },
                    "minItems": 3
                },
                "polygonCoordinates": {
                    "type": "array",
                    "items": {
                        "$ref": "#/Coordinate2D"
                    },
                    "minItems": 3
                },
                "polygonArcs": {
                    "type": "array",
                    "items": {
                        "$ref": "#/PolyArc"
                    }
                }
            },
            "additionalProperties": false
        }
    },
    "Holes3D": {
        "type": "array",
        "description": "The holes of a polygon.",
        "items": {
            "type": "object",
            "properties": {
                "polygonOutline": {
                    "type": "array",
                    "items": {
                        "$ref": "#/Coordinate3D"
                    },
                    "minItems": 3
                },
                "polygonCoordinates": {
                    "type": "array",
                    "items": {
                        "$ref": "#/Coordinate3D"
                    },
                    "minItems": 3
                },
                "polygonArcs": {
                    "type": "array",
                    "items": {
                        "$ref": "#/PolyArc"
                    }
                }
            },
            "additionalProperties": false
        }
    },
    "ColorRGB": {
        "type": "object",
        "description": "A colour by its red, green and blue components (0.0 to 1.0).",
        "properties": {
            "red": {
                "type": "number"
            },
            "green": {
                "type": "number"
            },
            "blue": {
                "type": "number"
            }
        },
        "additionalProperties": false,
        "required": [
            "red",
            "green",
            "blue"
        ]
    },
    "ColumnCoreAnchor": {
        "type": "string",
        "description": "The anchor of a column's core, one of the nine points of its cross-section. Any other name is refused.",
        "enum": [
            "TopLeft",
            "TopCenter",
            "TopRight",
            "MiddleLeft",
            "Center",
            "MiddleRight",
            "BottomLeft",
            "BottomCenter",
            "BottomRight"
        ]
    },
    "BeamAnchorPoint": {
        "type": "string",
        "description": "The anchor point of a beam's cross-section, one of its nine points. Any other name is refused.",
        "enum": [
            "TopLeft",
            "TopCenter",
            "TopRight",
            "MiddleLeft",
            "Center",
            "MiddleRight",
            "BottomLeft",
            "BottomCenter",
            "BottomRight"
        ]
    },
    "SlabStructureType": {
        "type": "string",
        "description": "The structure of a slab: a single building material or a composite. Any other name is refused.",
        "enum": [
            "Basic",
            "Composite"
        ]
    },
    "SlabReferencePlaneLocation": {
        "type": "string",
        "description": "The plane of a slab that its level gives. Any other name is refused.",
        "enum": [
            "Top",
            "CoreTop",
            "CoreBottom",
            "Bottom"
        ]
    },
    "WallReferenceLineLocation": {
        "type": "string",
        "description": "Where a wall's reference line lies; the core names matter only for composite and profiled walls. Any other name is refused.",
        "enum": [
            "Outside",
            "Center",
            "Inside",
            "CoreOutside",
            "CoreCenter",
            "CoreInside"
        ]
    },
    "WallStructureType": {
        "type": "string",
        "description": "The structure of a wall: a single building material, a composite or a complex profile. Any other name is refused.",
        "enum": [
            "Basic",
            "Composite",
            "Profile"
        ]
    },
    "DisplayOption": {
        "type": "string",
        "description": "How an element is shown on the floor plan. Any other name is refused.",
        "enum": [
            "Standard",
            "StandardWithAbstract",
            "CutOnly",
            "OutLinesOnly",
            "AbstractAll",
            "CutAll"
        ]
    },
    "ViewDepthLimitation": {
        "type": "string",
        "description": "How far a floor plan shows an element that spans several stories. Any other name is refused.",
        "enum": [
            "ToFloorPlanRange",
            "ToAbsoluteLimit",
            "EntireElement"
        ]
    },
    "LinkToSettings": {
        "type": "object",
        "description": "How an element's home story follows its top link: with newCreationMode true, homeStoryDifference sets the home story relative to the story it is placed on.",
        "properties": {
            "homeStoryDifference": {
                "type": "integer",
                "description": "Stories between the element's home story and the story it is placed on.",
                "minimum": -32768,
                "maximum": 32767
            },
            "newCreationMode": {
                "type": "boolean",
                "description": "Whether homeStoryDifference is used."
            }
        },
        "additionalProperties": false
    },
    "ElementDetailsField": {
        "type": "string",
        "description": "A top-level field of an element details entry.",
        "enum": [
            "type",
            "floorIndex",
            "layerIndex",
            "drawIndex",
            "hotlinkId",
            "id",
            "details",
            "floorPlanPolygons"
        ]
    },
    "TypeSpecificSettings": {
        "type": "object",
        "description": "The type-specific fields of SetDetailsOfElements, with the names and meanings GetDetailsOfElements reports for Wall, Text, Label, Zone, Hatch, Line, PolyLine, Arc, Circle, Spline, Hotspot and Drawing; lengths and coordinates in meters. Only the fields of the element's own type are read; for other types the object is ignored.",
        "properties": {
            "begCoordinate": {
                "$ref": "#/Coordinate2D",
                "description": "Wall, Line: the start point."
            },
            "endCoordinate": {
                "$ref": "#/Coordinate2D",
                "description": "Wall, Line: the end point."
            },
            "height": {
                "type": "number",
                "description": "Wall: the height. Text: the character height (the runs of the present content take it when no text is given). Hotspot: the height."
            },
            "offset": {
                "type": "number",
                "description": "Wall: the offset of the wall from its reference line."
            },
            "begThickness": {
                "type": "number",
                "description": "Wall: the thickness at the start; only a trapezoid wall takes it."
            },
            "endThickness": {
                "type": "number",
                "description": "Wall: the thickness at the end; only a trapezoid wall takes it."
            },
            "position": {
                "$ref": "#/Coordinate2D",
                "description": "Text: the anchor position. Hotspot: the location."
            },
            "angle": {
                "type": "number",
                "description": "Text: the rotation angle. Arc, Circle: the rotation of the main axis. Drawing: the rotation angle."
            },
            "justification": {
                "type": "string",
                "description": "Text: the justification; any other text gives Left.",
                "enum": [
                    "Left",
                    "Center",
                    "Right",
                    "Full"
                ]
            },
            "text": {
                "type": "string",
                "description": "Text, and a Label whose label class is text: the content; line breaks as \\n."
            },
            "referencePosition": {
                "$ref": "#/Coordinate2D",
                "description": "Zone: the reference position, for a zone that is not manual. The other zone fields are those GetDetailsOfElements reports for a zone."
            },
            "coordinates": {
                "type": "array",
                "description": "Hatch: the outline, at least 3 coordinates. PolyLine: the points, at least 2. With fewer the shape stays as it is.",
                "items": {
                    "$ref": "#/Coordinate2D"
                }
            },
            "arcs": {
                "type": "array",
                "description": "Hatch, PolyLine: the arcs of the outline.",
                "items": {
                    "$ref": "#/PolyArc"
                }
            },
            "holes": {
                "$ref": "#/Holes2D",
                "description": "Hatch: the holes of the polygon."
            },
            "contourPenIndex": {
                "type": "integer",
                "description": "Hatch: the contour pen."
            },
            "fillPenIndex": {
                "type": "integer",
                "description": "Hatch: the fill foreground pen; switches the foreground RGB color off."
            },
            "fillBackgroundPenIndex": {
                "type": "integer",
                "description": "Hatch: the fill background pen; switches the background RGB color off."
            },
            "foregroundColor": {
                "$ref": "#/ColorRGB",
                "description": "Hatch: the foreground RGB color, switched on."
            },
            "backgroundColor": {
                "$ref": "#/ColorRGB",
                "description": "Hatch: the background RGB color, switched on."
            },
            "fillId": {
                "$ref": "#/AttributeId",
                "description": "Hatch: the fill attribute."
            },
            "buildingMaterialId": {
                "$ref": "#/AttributeId",
                "description": "Hatch: the building material attribute."
            },
            "roomSpecial": {
                "type": "integer",
                "description": "Hatch: the room-special setting."
            },
            "showArea": {
                "type": "boolean",
                "description": "Hatch: whether the area is shown."
            },
            "linePenIndex": {
                "type": "integer",
                "description": "Line, PolyLine, Arc, Circle, Spline: the line pen."
            },
            "lineTypeId": {
                "$ref": "#/AttributeId",
                "description": "Line, PolyLine, Arc, Circle, Spline: the line type attribute."
            },
            "roomSeparator": {
                "type": "boolean",
                "description": "Line, PolyLine, Arc, Circle, Spline: whether the line separates zones."
            },
            "origin": {
                "$ref": "#/Coordinate2D",
                "description": "Arc, Circle: the center."
            },
            "radius": {
                "type": "number",
                "description": "Arc, Circle: the radius."
            },
            "ratio": {
                "type": "number",
                "description": "Arc, Circle: the axis ratio. Drawing: the magnification ratio."
            },
            "begAngle": {
                "type": "number",
                "description": "Arc: the start angle."
            },
            "endAngle": {
                "type": "number",
                "description": "Arc: the end angle."
            },
            "reflected": {
                "type": "boolean",
                "description": "Arc, Circle: whether the arc is mirrored."
            },
            "penIndex": {
                "type": "integer",
                "description": "Hotspot: the pen."
            },
            "clipPolygon": {
                "type": "array",
                "description": "Drawing: the clip polygon, at least 3 coordinates (a last one that repeats the first is dropped); the drawing is then cut with its frame.",
                "items": {
                    "$ref": "#/Coordinate2D"
                }
            },
            "isCutWithFrame": {
                "type": "boolean",
                "description": "Drawing: whether the drawing is cut with its frame; read only without a valid clipPolygon."
            },
            "drawingScale": {
                "type": "number",
                "description": "Drawing: the drawing scale; a scale Archicad does not take fails the item."
            },
            "pos": {
                "$ref": "#/Coordinate2D",
                "description": "Drawing: the position."
            },
            "modelOffset": {
                "$ref": "#/Coordinate2D",
                "description": "Drawing: the model offset."
            },
            "nameType": {
                "type": "string",
                "description": "Drawing: the naming; any other text gives ViewOrSourceFileName.",
                "enum": [
                    "ViewOrSourceFileName",
                    "ViewIdAndName",
                    "CustomName"
                ]
            },
            "customName": {
                "type": "string",
                "description": "Drawing: the custom name."
            },
            "numberingType": {
                "type": "string",
                "description": "Drawing: the numbering; any other text gives ByLayout.",
                "enum": [
                    "ByLayout",
                    "ByViewId",
                    "CustomNumber"
                ]
            },
            "customNumber": {
                "type": "string",
                "description": "Drawing: the custom number."
            },
            "isInNumbering": {
                "type": "boolean",
                "description": "Drawing: whether the drawing takes part in numbering."
            },
            "isScaleIncludedInAutotextAndIndex": {
                "type": "boolean",
                "description": "Drawing: whether the scale is included in autotexts and the index."
            },
            "hasBorderLine": {
                "type": "boolean",
                "description": "Drawing: whether the border line is drawn."
            },
            "borderLineTypeIndex": {
                "type": "integer",
                "description": "Drawing: the border line type index; only values above 0 are taken."
            },
            "borderPenIndex": {
                "type": "integer",
                "description": "Drawing: the border pen."
            },
            "borderSize": {
                "type": "number",
                "description": "Drawing: the border size."
            },
            "titleLibraryPartIndex": {
                "type": "integer",
                "description": "Drawing: the library part index of the drawing title."
            }
        }
    },
    "TypeSpecificDetails": {
        "type": "object",
        "description": "The details of the element's type: geometry, structure, surfaces, pens and the library part of library part based elements, in the field names the element-changing commands read. A type whose details are not read yet answers only an error text."
    },
    "MeshSkirtType": {
        "type": "string",
        "description": "The kind of a mesh's skirt.",
        "enum": [
            "SolidBodyWithSkirt",
            "WithSkirt",
            "SurfaceOnlyWithoutSkirt"
        ]
    },
    "MeshRidges": {
        "type": "string",
        "description": "How the ridges of a mesh are smoothed.",
        "enum": [
            "AllSharp",
            "AllSmooth",
            "UserDefined"
        ]
    },
    "MeshSubline": {
        "type": "object",
        "description": "A level line of a mesh; a line without coordinates is skipped.",
        "properties": {
            "coordinates": {
                "type": "array",
                "description": "The points of the level line, each with its height.",
                "items": {
                    "$ref": "#/Coordinate3D"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "coordinates"
        ]
    },
    "ZoneContourLine": {
        "type": "object",
        "description": "The contour line of a Zone; fields left out keep their current values.",
        "properties": {
            "use": {
                "type": "boolean",
                "description": "Whether the contour line is drawn."
            },
            "pen": {
                "type": "integer",
                "description": "The pen of the contour line.",
                "minimum": 1,
                "maximum": 255
            },
            "lineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the contour line."
            }
        },
        "additionalProperties": false
    },
    "ZoneCoverFill": {
        "type": "object",
        "description": "The cover fill of a Zone; fields left out keep their current values.",
        "properties": {
            "use": {
                "type": "boolean",
                "description": "Whether the cover fill is drawn."
            },
            "fillId": {
                "$ref": "#/AttributeId",
                "description": "The fill of the cover fill."
            },
            "foregroundPen": {
                "type": "integer",
                "description": "The foreground pen of the fill.",
                "minimum": 1,
                "maximum": 255
            },
            "backgroundPen": {
                "type": "integer",
                "description": "The background pen of the fill; -1 for a transparent background.",
                "minimum": -1,
                "maximum": 255
            }
        },
        "additionalProperties": false
    },
    "ZoneCreationGeometry": {
        "type": "object",
        "description": "Where a new Zone lies: a reference point, around which Archicad finds the outline of an automatic zone on the active story, or the polygon of a manual zone.",
        "properties": {
            "referencePosition": {
                "$ref": "#/Coordinate2D",
                "description": "The reference point of an automatic zone; the polygon fields are then ignored."
            },
            "polygonCoordinates": {
                "type": "array",
                "description": "The outline of a manual zone; a last coordinate that repeats the first is dropped.",
                "items": {
                    "$ref": "#/Coordinate2D"
                },
                "minItems": 3
            },
            "polygonArcs": {
                "type": "array",
                "description": "The arcs of the outline.",
                "items": {
                    "$ref": "#/PolyArc"
                }
            },
            "holes": {
                "$ref": "#/Holes2D",
                "description": "The holes of a manual zone."
            }
        },
        "additionalProperties": false,
        "anyOf": [
            {
                "required": [
                    "referencePosition"
                ]
            },
            {
                "required": [
                    "polygonCoordinates"
                ]
            }
        ]
    },
    "CurtainWallPattern": {
        "type": "object",
        "description": "The sizes of one direction of a curtain wall's pattern unit: the columns along a segment or the rows up from the bottom.",
        "properties": {
            "sizes": {
                "type": "array",
                "description": "The sizes of the unit's columns or rows, in meters.",
                "items": {
                    "type": "number",
                    "exclusiveMinimum": 0.0
                },
                "minItems": 1
            },
            "logic": {
                "type": "string",
                "description": "How the unit is laid out: with its sizes as they are, or stretched to a whole number of units.",
                "enum": [
                    "FixedSizes",
                    "BestDivision"
                ]
            },
            "origin": {
                "type": "string",
                "description": "Where the layout of the unit starts.",
                "enum": [
                    "StartWithPattern",
                    "StartFromCenter",
                    "AlignToCenter",
                    "EndWithPattern"
                ]
            },
            "flexibleIndices": {
                "type": "array",
                "description": "The indices (from 0) of the sizes that stretch; without it every size does, an empty list makes none.",
                "items": {
                    "type": "integer",
                    "minimum": 0
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "sizes"
        ]
    },
    "CurtainWallPatternCell": {
        "type": "object",
        "description": "The panel and frame classes of one cell of a curtain wall's pattern unit.",
        "properties": {
            "columnIndex": {
                "type": "integer",
                "description": "The column of the cell in the unit, from 0; needed: without it the cell is refused."
            },
            "rowIndex": {
                "type": "integer",
                "description": "The row of the cell in the unit, from 0, counted from the bottom; needed: without it the cell is refused."
            },
            "panelClassIndex": {
                "type": "integer",
                "description": "The panel class of the cell: 0, or 1 to the curtain wall's panel class count; also sets the right panel class."
            },
            "rightPanelClassIndex": {
                "type": "integer",
                "description": "The panel class of the cell's right half."
            },
            "leftFrameClassIndex": {
                "type": "integer",
                "description": "The frame class on the cell's left side: 0 to 3, or 4 on for the curtain wall's own classes."
            },
            "bottomFrameClassIndex": {
                "type": "integer",
                "description": "The frame class along the cell's bottom."
            },
            "crossingFrameClassIndex": {
                "type": "integer",
                "description": "The frame class of the cell's crossing frame."
            },
            "crossingFrameType": {
                "type": "string",
                "description": "The crossing frame of the cell.",
                "enum": [
                    "None",
                    "FromBottomLeftToTopRight",
                    "FromTopLeftToBottomRight"
                ]
            }
        },
        "additionalProperties": false
    },
    "Dimensions3D": {
        "type": "object",
        "description": "Sizes along the three axes, in meters.",
        "properties": {
            "x": {
                "type": "number",
                "description": "Size along the x axis."
            },
            "y": {
                "type": "number",
                "description": "Size along the y axis."
            },
            "z": {
                "type": "number",
                "description": "Size along the z axis."
            }
        },
        "additionalProperties": false,
        "required": [
            "x",
            "y",
            "z"
        ]
    },
    "StoryVisibility": {
        "type": "object",
        "description": "The stories on which an element is shown.",
        "properties": {
            "showOnHome": {
                "type": "boolean",
                "description": "Shown on its home story."
            },
            "showAllAbove": {
                "type": "boolean",
                "description": "Shown on every story above its home story."
            },
            "showAllBelow": {
                "type": "boolean",
                "description": "Shown on every story below its home story."
            },
            "showRelAbove": {
                "type": "integer",
                "description": "Shown on this many stories above its home story.",
                "minimum": -32768,
                "maximum": 32767
            },
            "showRelBelow": {
                "type": "integer",
                "description": "Shown on this many stories below its home story.",
                "minimum": -32768,
                "maximum": 32767
            }
        },
        "additionalProperties": false
    },
    "InteriorElevationData": {
        "type": "object",
        "description": "The data of one Interior Elevation element: a polyline of node points, each pair of consecutive points one segment with its own viewpoint.",
        "properties": {
            "nodeCoordinates": {
                "type": "array",
                "description": "The node points, at least 2; segment k runs from point k to point k + 1. Give the corners of a room, and the first corner again at the end to close it.",
                "items": {
                    "$ref": "#/Coordinate2D"
                }
            },
            "floorIndex": {
                "type": "integer",
                "description": "The story of the interior elevation; the current story when absent.",
                "minimum": -32768,
                "maximum": 32767
            },
            "name": {
                "type": "string",
                "description": "The name of the interior elevation; cut to 255 characters."
            },
            "id": {
                "type": "string",
                "description": "The ID of the interior elevation; cut to 255 characters."
            },
            "depth": {
                "type": "number",
                "description": "The depth of the interior elevation, in meters; 1 when absent."
            }
        },
        "additionalProperties": false,
        "required": [
            "nodeCoordinates"
        ]
    },
    "Justification": {
        "type": "string",
        "description": "The justification of a text's lines.",
        "enum": [
            "Left",
            "Center",
            "Right",
            "Full"
        ]
    },
    "LabelClass": {
        "type": "string",
        "description": "The class of a label: a text label shows text, a symbol label places a library part.",
        "enum": [
            "Text",
            "Symbol"
        ]
    },
    "TextStyleSettableDetails": {
        "type": "object",
        "description": "The style of a text, or of a text label's text; every field is optional and only the given ones change.",
        "properties": {
            "penIndex": {
                "type": "integer",
                "description": "The pen of the text.",
                "minimum": -32768,
                "maximum": 32767
            },
            "fontIndex": {
                "type": "integer",
                "description": "The index of a Font attribute; fontName wins when both are given.",
                "minimum": -32768,
                "maximum": 32767
            },
            "fontName": {
                "type": "string",
                "description": "The name of a loaded font, as GetDetailsOfElements reports it."
            },
            "bold": {
                "type": "boolean",
                "description": "Bold face."
            },
            "italic": {
                "type": "boolean",
                "description": "Italic face."
            },
            "underline": {
                "type": "boolean",
                "description": "Underlined face."
            },
            "justification": {
                "$ref": "#/Justification",
                "description": "The justification of the lines."
            },
            "height": {
                "type": "number",
                "description": "The character height in millimetres."
            },
            "spacing": {
                "type": "number",
                "description": "The line spacing."
            },
            "angle": {
                "type": "number",
                "description": "The rotation in radians."
            },
            "effectStrikeout": {
                "type": "boolean",
                "description": "Struck out."
            },
            "effectSuperscript": {
                "type": "boolean",
                "description": "Superscript."
            },
            "effectSubscript": {
                "type": "boolean",
                "description": "Subscript."
            },
            "effectProtected": {
                "type": "boolean",
                "description": "Protected, as an autotext is."
            },
            "widthFactor": {
                "type": "number",
                "description": "The width factor of the characters."
            },
            "charSpaceFactor": {
                "type": "number",
                "description": "The spacing factor between the characters."
            },
            "fixedSize": {
                "type": "boolean",
                "description": "The size stays the same at every drawing scale."
            },
            "usedContour": {
                "type": "boolean",
                "description": "A frame is drawn around the text."
            },
            "usedFill": {
                "type": "boolean",
                "description": "The text box is filled."
            },
            "contourPenIndex": {
                "type": "integer",
                "description": "The pen of the frame.",
                "minimum": -32768,
                "maximum": 32767
            },
            "fillPenIndex": {
                "type": "integer",
                "description": "The pen of the fill.",
                "minimum": -32768,
                "maximum": 32767
            },
            "anchor": {
                "type": "string",
                "description": "The anchor point of the text box.",
                "enum": [
                    "LeftTop",
                    "MiddleTop",
                    "RightTop",
                    "LeftMiddle",
                    "MiddleMiddle",
                    "RightMiddle",
                    "LeftBottom",
                    "MiddleBottom",
                    "RightBottom"
                ]
            },
            "fixedAngle": {
                "type": "boolean",
                "description": "The angle stays when the text is rotated with others."
            },
            "contourOffset": {
                "type": "number",
                "description": "The offset of the frame from the text."
            },
            "flipEnabled": {
                "type": "boolean",
                "description": "The text flips to stay readable."
            },
            "textFrameShape": {
                "type": "string",
                "description": "The shape of the frame.",
                "enum": [
                    "Rectangle",
                    "Circle",
                    "RoundedRectangle",
                    "Pill"
                ]
            },
            "textFrameSizeFixed": {
                "type": "boolean",
                "description": "The frame has a fixed size."
            },
            "textFrameFixedWidth": {
                "type": "number",
                "description": "The fixed width of the frame."
            },
            "textFrameFixedHeight": {
                "type": "number",
                "description": "The fixed height of the frame."
            }
        },
        "additionalProperties": false
    },
    "TextRunDetails": {
        "type": "object",
        "description": "One style run of a text's content; the fields left out take the text's style.",
        "properties": {
            "text": {
                "type": "string",
                "description": "The characters of the run; CR LF and CR become LF."
            },
            "penIndex": {
                "type": "integer",
                "description": "The pen of the run.",
                "minimum": -32768,
                "maximum": 32767
            },
            "fontIndex": {
                "type": "integer",
                "description": "The index of a Font attribute; fontName wins when both are given.",
                "minimum": -32768,
                "maximum": 32767
            },
            "fontName": {
                "type": "string",
                "description": "The name of a loaded font."
            },
            "bold": {
                "type": "boolean",
                "description": "Bold face."
            },
            "italic": {
                "type": "boolean",
                "description": "Italic face."
            },
            "underline": {
                "type": "boolean",
                "description": "Underlined face."
            },
            "heightOverride": {
                "type": "number",
                "description": "The character height of the run in millimetres."
            },
            "effectStrikeout": {
                "type": "boolean",
                "description": "Struck out."
            },
            "effectSuperscript": {
                "type": "boolean",
                "description": "Superscript."
            },
            "effectSubscript": {
                "type": "boolean",
                "description": "Subscript."
            },
            "effectProtected": {
                "type": "boolean",
                "description": "Protected: an autotext run."
            }
        },
        "additionalProperties": false,
        "required": [
            "text"
        ]
    },
    "LabelLeaderLineSettableDetails": {
        "type": "object",
        "description": "The leader line of a label; every field is optional and only the given ones change.",
        "properties": {
            "penIndex": {
                "type": "integer",
                "description": "The pen of the leader line.",
                "minimum": -32768,
                "maximum": 32767
            },
            "lineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the leader line."
            },
            "contourOffset": {
                "type": "number",
                "description": "The offset of the frame around the label."
            },
            "framed": {
                "type": "boolean",
                "description": "A frame is drawn around the label."
            },
            "hasLeaderLine": {
                "type": "boolean",
                "description": "The label has a leader line."
            },
            "anchorPoint": {
                "type": "string",
                "description": "Where the leader meets the text.",
                "enum": [
                    "Middle",
                    "Top",
                    "Bottom",
                    "Underlined"
                ]
            },
            "leaderShape": {
                "type": "string",
                "description": "The shape of the leader line.",
                "enum": [
                    "Segmented",
                    "Splinear",
                    "SquareRoot"
                ]
            },
            "squareRootAngle": {
                "type": "number",
                "description": "The angle of a square-root leader."
            },
            "arrowType": {
                "type": "string",
                "description": "The arrow at the start of the leader.",
                "enum": [
                    "EmptyCircle",
                    "CrossCircle",
                    "FullCircle",
                    "SlashLine15",
                    "OpenArrow15",
                    "ClosedArrow15",
                    "FullArrow15",
                    "SlashLine30",
                    "OpenArrow30",
                    "ClosedArrow30",
                    "FullArrow30",
                    "SlashLine45",
                    "OpenArrow45",
                    "ClosedArrow45",
                    "FullArrow45",
                    "SlashLine60",
                    "OpenArrow60",
                    "ClosedArrow60",
                    "FullArrow60",
                    "SlashLine90",
                    "PepitaCircle",
                    "BandArrow",
                    "HalfArrowCcw15",
                    "HalfArrowCw15",
                    "HalfArrowCcw30",
                    "HalfArrowCw30",
                    "HalfArrowCcw45",
                    "HalfArrowCw45",
                    "HalfArrowCcw60",
                    "HalfArrowCw60",
                    "SlashLine75"
                ]
            },
            "arrowVisible": {
                "type": "boolean",
                "description": "The arrow is drawn."
            },
            "arrowPenIndex": {
                "type": "integer",
                "description": "The pen of the arrow.",
                "minimum": -32768,
                "maximum": 32767
            },
            "arrowSize": {
                "type": "number",
                "description": "The size of the arrow."
            },
            "hideWithBaseElem": {
                "type": "boolean",
                "description": "The label is hidden with its parent element."
            }
        },
        "additionalProperties": false
    },
    "LabelSymbolStyleSettableDetails": {
        "type": "object",
        "description": "The text style of a symbol label; every field is optional and only the given ones change.",
        "properties": {
            "textWay": {
                "type": "string",
                "description": "How the text runs.",
                "enum": [
                    "Parallel",
                    "Horizontal",
                    "Vertical",
                    "General"
                ]
            },
            "fontIndex": {
                "type": "integer",
                "description": "The index of a Font attribute; fontName wins when both are given.",
                "minimum": -32768,
                "maximum": 32767
            },
            "fontName": {
                "type": "string",
                "description": "The name of a loaded font."
            },
            "bold": {
                "type": "boolean",
                "description": "Bold face."
            },
            "italic": {
                "type": "boolean",
                "description": "Italic face."
            },
            "underline": {
                "type": "boolean",
                "description": "Underlined face."
            },
            "flipEnabled": {
                "type": "boolean",
                "description": "The text flips to stay readable."
            },
            "nonBreaking": {
                "type": "boolean",
                "description": "The text does not wrap."
            },
            "textSize": {
                "type": "number",
                "description": "The text size."
            },
            "useBackgroundFill": {
                "type": "boolean",
                "description": "A background fill is drawn."
            },
            "backgroundFillPenIndex": {
                "type": "integer",
                "description": "The pen of the background fill.",
                "minimum": -32768,
                "maximum": 32767
            },
            "effectStrikeout": {
                "type": "boolean",
                "description": "Struck out."
            },
            "effectSuperscript": {
                "type": "boolean",
                "description": "Superscript."
            },
            "effectSubscript": {
                "type": "boolean",
                "description": "Subscript."
            },
            "effectProtected": {
                "type": "boolean",
                "description": "Protected."
            }
        },
        "additionalProperties": false
    },
    "DimensionOrigin": {
        "type": "string",
        "description": "The origin that a level is measured from.",
        "enum": [
            "ProjectZero",
            "ReferenceLevel1",
            "ReferenceLevel2",
            "StoredOrigin",
            "Altitude"
        ]
    },
    "MorphBody": {
        "type": "object",
        "description": "The body of a morph: vertices, faces with their holes and surfaces, and wire edges. Faces that meet along two vertices share that edge. GetDetailsOfElements answers a morph's body in this shape.",
        "properties": {
            "vertices": {
                "type": "array",
                "description": "The vertices; faces and wire edges refer to a vertex by its position here, from 0.",
                "items": {
                    "$ref": "#/Coordinate3D"
                }
            },
            "polygons": {
                "type": "array",
                "description": "The faces, in order.",
                "items": {
                    "type": "object",
                    "properties": {
                        "vertexIds": {
                            "type": "array",
                            "description": "The outer contour in walking order: at least 3 vertex positions.",
                            "items": {
                                "type": "integer"
                            }
                        },
                        "filled": {
                            "type": "boolean",
                            "description": "False keeps only the face's edges, with no face. Default true."
                        },
                        "holes": {
                            "type": "array",
                            "description": "The hole contours of a filled face, each at least 3 vertex positions.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "vertexIds": {
                                        "type": "array",
                                        "items": {
                                            "type": "integer"
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "vertexIds"
                                ]
                            }
                        },
                        "surfaceId": {
                            "$ref": "#/AttributeId",
                            "description": "The surface of a filled face; without it the face takes the morph's."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "vertexIds"
                    ]
                }
            },
            "wireEdges": {
                "type": "array",
                "description": "Edges that belong to no face.",
                "items": {
                    "type": "object",
                    "properties": {
                        "vertexIds": {
                            "type": "array",
                            "description": "The two vertex positions of the edge.",
                            "items": {
                                "type": "integer"
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "vertexIds"
                    ]
                }
            },
            "bodyType": {
                "type": "string",
                "description": "\"Surface\" for a surface body; anything else, or none, makes a solid, which needs at least 4 vertices and 4 faces.",
                "enum": [
                    "Solid",
                    "Surface"
                ]
            },
            "edgeDefault": {
                "type": "string",
                "description": "How the morph's edges are shown.",
                "enum": [
                    "HardVisible",
                    "HardHidden",
                    "SoftHidden"
                ]
            },
            "isClosed": {
                "type": "boolean",
                "description": "Read only: whether every edge has a face on both sides. Ignored on creation."
            },
            "edgeOverrides": {
                "type": "array",
                "description": "Read only: the edges shown otherwise than the default. Ignored on creation.",
                "items": {
                    "type": "object",
                    "properties": {
                        "vertexIds": {
                            "type": "array",
                            "items": {
                                "type": "integer"
                            }
                        },
                        "hidden": {
                            "type": "boolean"
                        },
                        "smooth": {
                            "type": "boolean"
                        },
                        "silhouetteOnly": {
                            "type": "boolean"
                        }
                    },
                    "additionalProperties": false
                }
            }
        },
        "additionalProperties": false
    },
    "CoverFillOrientation": {
        "type": "object",
        "description": "How a cover fill is laid on the element; each field given replaces that one only.",
        "properties": {
            "type": {
                "type": "string",
                "description": "The orientation of the fill. Any other name is refused.",
                "enum": [
                    "Global",
                    "Rotated",
                    "Distorted",
                    "Centered"
                ]
            },
            "origo": {
                "$ref": "#/Coordinate2D",
                "description": "The origin of the fill."
            },
            "matrix00": {
                "type": "number"
            },
            "matrix10": {
                "type": "number"
            },
            "matrix01": {
                "type": "number"
            },
            "matrix11": {
                "type": "number"
            },
            "innerRadius": {
                "type": "number",
                "description": "The inner radius of a centered fill."
            }
        },
        "additionalProperties": false
    },
    "TextureProjectionType": {
        "type": "string",
        "description": "How textures are projected onto the element. Any other name is refused.",
        "enum": [
            "Invalid",
            "Planar",
            "Default",
            "Cylindric",
            "Spheric",
            "Box"
        ]
    },
    "RoofStructureType": {
        "type": "string",
        "description": "The structure of a roof: a single building material or a composite. Any other name is refused.",
        "enum": [
            "Basic",
            "Composite"
        ]
    },
    "RoofPivotLine": {
        "type": "object",
        "description": "The line along which a single-plane roof is tilted; both coordinates must be given and differ.",
        "properties": {
            "begCoordinate": {
                "$ref": "#/Coordinate2D",
                "description": "The start of the pivot line."
            },
            "endCoordinate": {
                "$ref": "#/Coordinate2D",
                "description": "The end of the pivot line."
            }
        },
        "additionalProperties": false
    },
    "RoofLevel": {
        "type": "object",
        "description": "One level of a multi-plane roof: from this height above the roof's base the planes rise at this slope; both values must be given.",
        "properties": {
            "levelHeight": {
                "type": "number",
                "description": "The height of the level above the roof's base."
            },
            "levelAngle": {
                "type": "number",
                "description": "The slope of the planes from this level on, in radians; it must be greater than 0."
            }
        },
        "additionalProperties": false
    },
    "AssociativeWitnessPoint": {
        "type": "object",
        "description": "A witness point of an associative dimension: bound to a point of an element, or fixed at a plan coordinate.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId",
                "description": "Binds the point to this element; excludes 'coordinate'."
            },
            "coordinate": {
                "$ref": "#/Coordinate2D",
                "description": "A fixed plan point; excludes 'elementId'."
            },
            "line": {
                "type": "boolean",
                "description": "The reference's line flag. Default false."
            },
            "inIndex": {
                "type": "integer",
                "description": "The index of the referenced point within the element. Default 0."
            },
            "special": {
                "type": "integer",
                "description": "The reference's special flag. Default 0; only the low 8 bits are used."
            },
            "nodeType": {
                "type": "integer",
                "description": "The node type of the reference. Default 0; only the low 16 bits are used."
            },
            "nodeStatus": {
                "type": "integer",
                "description": "The node status of the reference. Default 0; only the low 16 bits are used."
            },
            "nodeId": {
                "type": "number",
                "description": "The node id of the reference, 0 to 4294967295, truncated to an unsigned 32-bit integer. Default 0."
            }
        },
        "additionalProperties": false
    },
    "DimensionDataOrError": {
        "description": "The data of a linear dimension, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The dimension."
                    },
                    "direction": {
                        "$ref": "#/Coordinate2D",
                        "description": "The direction of the dimension line."
                    },
                    "dimensionLinePosition": {
                        "$ref": "#/Coordinate2D",
                        "description": "The dimension's reference point: a point of the dimension line."
                    },
                    "witnessPoints": {
                        "type": "array",
                        "description": "The witness points, in the dimension's order.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "coordinate": {
                                    "$ref": "#/Coordinate2D",
                                    "description": "The location of the measured point."
                                },
                                "coordinate3D": {
                                    "$ref": "#/Coordinate3D",
                                    "description": "The same point in 3D."
                                },
                                "dimensionPosition": {
                                    "$ref": "#/Coordinate2D",
                                    "description": "The witness point's position on the dimension line."
                                },
                                "dimensionValue": {
                                    "type": "number",
                                    "description": "The measured value."
                                },
                                "witnessForm": {
                                    "type": "string",
                                    "description": "The witness line form.",
                                    "enum": [
                                        "None",
                                        "Small",
                                        "Large",
                                        "Fix",
                                        "Unknown"
                                    ]
                                },
                                "witnessVal": {
                                    "type": "number",
                                    "description": "The witness line length."
                                },
                                "line": {
                                    "type": "boolean",
                                    "description": "The reference's line flag."
                                },
                                "inIndex": {
                                    "type": "integer",
                                    "description": "The index of the referenced point within the element."
                                },
                                "special": {
                                    "type": "integer",
                                    "description": "The reference's special flag, as a signed 8-bit value.",
                                    "minimum": -128,
                                    "maximum": 127
                                },
                                "nodeType": {
                                    "type": "integer",
                                    "description": "The node type, signed 16-bit.",
                                    "minimum": -32768,
                                    "maximum": 32767
                                },
                                "nodeStatus": {
                                    "type": "integer",
                                    "description": "The node status, signed 16-bit.",
                                    "minimum": -32768,
                                    "maximum": 32767
                                },
                                "nodeId": {
                                    "type": "integer",
                                    "description": "The node id, unsigned 32-bit.",
                                    "minimum": 0,
                                    "maximum": 4294967295
                                },
                                "baseElementId": {
                                    "$ref": "#/ElementId",
                                    "description": "The referenced element; present only when the point is bound to one."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "coordinate",
                                "coordinate3D",
                                "dimensionPosition",
                                "dimensionValue",
                                "witnessForm",
                                "witnessVal",
                                "line",
                                "inIndex",
                                "special",
                                "nodeType",
                                "nodeStatus",
                                "nodeId"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "direction",
                    "dimensionLinePosition",
                    "witnessPoints"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "LibPartDetails": {
        "type": "object",
        "description": "The identity of a library part.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the library part as Archicad lists it (its document name)."
            },
            "parentUnID": {
                "$ref": "#/GuidId",
                "description": "The main guid of the parent unique ID of the library part; the null guid when it cannot be read."
            },
            "ownUnID": {
                "$ref": "#/GuidId",
                "description": "The main guid of the own unique ID of the library part; the null guid when it cannot be read."
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "parentUnID",
            "ownUnID"
        ]
    },
    "StoredGDLParameter": {
        "type": "object",
        "description": "One GDL parameter of a library part placement.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the parameter."
            },
            "displayName": {
                "type": "string",
                "description": "The description of the parameter, as Archicad shows it."
            },
            "index": {
                "type": "integer",
                "description": "The index of the parameter within its library part."
            },
            "type": {
                "type": "string",
                "description": "The type of the parameter.",
                "enum": [
                    "Integer",
                    "Length",
                    "Angle",
                    "RealNumber",
                    "LightSwitch",
                    "RGBColor",
                    "Intensity",
                    "LineType",
                    "Material",
                    "FillPattern",
                    "PenColor",
                    "String",
                    "Boolean",
                    "Title",
                    "BuildingMaterial",
                    "Profile",
                    "Dictionary",
                    "UNKNOWN"
                ]
            },
            "dimension1": {
                "type": "integer",
                "description": "The number of rows of an array parameter."
            },
            "dimension2": {
                "type": "integer",
                "description": "The number of columns of an array parameter."
            },
            "value": {
                "description": "The value: a number, an integer, a text (String, Title, and \"On\" or \"Off\" for LightSwitch) or a boolean; for an array parameter a flat list of its items, row by row. Angles are given as Archicad holds them (degrees). Absent for dictionaries.",
                "type": [
                    "number",
                    "string",
                    "boolean",
                    "array"
                ],
                "items": {
                    "type": [
                        "number",
                        "string",
                        "boolean"
                    ]
                }
            },
            "itemDescriptions": {
                "type": "array",
                "description": "The descriptions of the items of an array parameter, row by row.",
                "items": {
                    "type": "string"
                }
            },
            "valueDescription": {
                "type": "string",
                "description": "The description of the value."
            },
            "flags": {
                "type": "array",
                "description": "The flags set on the parameter.",
                "items": {
                    "type": "string",
                    "enum": [
                        "Hidden",
                        "HiddenFromScript",
                        "Disabled",
                        "Child",
                        "Unique",
                        "Fixed",
                        "BoldName",
                        "Open"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "displayName",
            "index",
            "type",
            "flags"
        ]
    },
    "GDLParameterList": {
        "type": "object",
        "description": "The GDL parameters of a placed library part.",
        "properties": {
            "parameters": {
                "type": "array",
                "description": "The GDL parameters, separators left out, in list order.",
                "items": {
                    "type": "object",
                    "description": "One GDL parameter of a placed element, with its locked state and the values it may take.",
                    "properties": {
                        "name": {
                            "type": "string",
                            "description": "The name of the parameter."
                        },
                        "displayName": {
                            "type": "string",
                            "description": "The description of the parameter, as Archicad shows it."
                        },
                        "index": {
                            "type": "integer",
                            "description": "The index of the parameter within its library part."
                        },
                        "type": {
                            "type": "string",
                            "description": "The type of the parameter.",
                            "enum": [
                                "Integer",
                                "Length",
                                "Angle",
                                "RealNumber",
                                "LightSwitch",
                                "RGBColor",
                                "Intensity",
                                "LineType",
                                "Material",
                                "FillPattern",
                                "PenColor",
                                "String",
                                "Boolean",
                                "Title",
                                "BuildingMaterial",
                                "Profile",
                                "Dictionary",
                                "UNKNOWN"
                            ]
                        },
                        "dimension1": {
                            "type": "integer",
                            "description": "The number of rows of an array parameter."
                        },
                        "dimension2": {
                            "type": "integer",
                            "description": "The number of columns of an array parameter."
                        },
                        "value": {
                            "description": "The value: a number, an integer, a text (String, Title, and \"On\" or \"Off\" for LightSwitch) or a boolean; for an array parameter a flat list of its items, row by row. Angles are given as Archicad holds them (degrees). Absent for dictionaries.",
                            "type": [
                                "number",
                                "string",
                                "boolean",
                                "array"
                            ],
                            "items": {
                                "type": [
                                    "number",
                                    "string",
                                    "boolean"
                                ]
                            }
                        },
                        "itemDescriptions": {
                            "type": "array",
                            "description": "The descriptions of the items of an array parameter, row by row.",
                            "items": {
                                "type": "string"
                            }
                        },
                        "valueDescription": {
                            "type": "string",
                            "description": "The description of the value."
                        },
                        "flags": {
                            "type": "array",
                            "description": "The flags set on the parameter.",
                            "items": {
                                "type": "string",
                                "enum": [
                                    "Hidden",
                                    "HiddenFromScript",
                                    "Disabled",
                                    "Child",
                                    "Unique",
                                    "Fixed",
                                    "BoldName",
                                    "Open"
                                ]
                            }
                        },
                        "isLocked": {
                            "type": "boolean",
                            "description": "Whether the parameter is locked (its value list says so)."
                        },
                        "possibleValues": {
                            "type": "array",
                            "description": "The values the parameter may take: texts, or value ranges. Absent when the parameter has no value list.",
                            "items": {
                                "oneOf": [
                                    {
                                        "type": "string"
                                    },
                                    {
                                        "type": "object",
                                        "description": "One entry of a numeric value list.",
                                        "properties": {
                                            "value": {
                                                "type": "number",
                                                "description": "The single value, the lower limit or the upper limit."
                                            },
                                            "flag": {
                                                "type": "string",
                                                "description": "The kind of limit.",
                                                "enum": [
                                                    "GreaterThan",
                                                    "GreaterThanOrEqual",
                                                    "LessThan",
                                                    "LessThanOrEqual",
                                                    "Step"
                                                ]
                                            },
                                            "stepBegin": {
                                                "type": "number",
                                                "description": "The first value of the step series."
                                            },
                                            "stepValue": {
                                                "type": "number",
                                                "description": "The step."
                                            },
                                            "description": {
                                                "type": "string",
                                                "description": "The description of the entry."
                                            }
                                        },
                                        "additionalProperties": false
                                    }
                                ]
                            }
                        },
                        "canHaveCustomValue": {
                            "type": "boolean",
                            "description": "Whether a value outside possibleValues may be given; present when the value list has entries."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "name",
                        "displayName",
                        "index",
                        "type",
                        "isLocked",
                        "flags"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "parameters"
        ]
    },
    "SetGDLParameterArray": {
        "type": "array",
        "description": "GDL parameter changes, applied in order: single changes, or groups of them under \"parameters\".",
        "items": {
            "type": "object",
            "properties": {
                "name": {
                    "type": "string",
                    "description": "The name of the parameter; when given, index is ignored."
                },
                "index": {
                    "type": "integer",
                    "description": "The index of the parameter, as GetGDLParametersOfElements reports it.",
                    "minimum": -32768,
                    "maximum": 32767
                },
                "value": {
                    "description": "The new value in the kind of the parameter's type (angles in radians); for an array parameter a list of all its items, flat or row by row."
                },
                "index1": {
                    "type": "integer",
                    "description": "With a single value: the row, from 1, of the array item to change."
                },
                "index2": {
                    "type": "integer",
                    "description": "With index1: the column, from 1, of the array item to change; 1 when absent."
                },
                "parameters": {
                    "type": "array",
                    "description": "A group of changes applied in order; a group's own name and value are ignored.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The name of the parameter; when given, index is ignored."
                            },
                            "index": {
                                "type": "integer",
                                "description": "The index of the parameter, as GetGDLParametersOfElements reports it.",
                                "minimum": -32768,
                                "maximum": 32767
                            },
                            "value": {
                                "description": "The new value in the kind of the parameter's type (angles in radians); for an array parameter a list of all its items, flat or row by row."
                            },
                            "index1": {
                                "type": "integer",
                                "description": "With a single value: the row, from 1, of the array item to change."
                            },
                            "index2": {
                                "type": "integer",
                                "description": "With index1: the column, from 1, of the array item to change; 1 when absent."
                            }
                        },
                        "additionalProperties": false
                    }
                }
            },
            "additionalProperties": false
        }
    },
    "OverriddenMaterial": {
        "type": "object",
        "description": "A surface that overrides the one of the element's structure.",
        "properties": {
            "overridden": {
                "type": "boolean",
                "description": "true: the surface of attributeId is used."
            },
            "attributeId": {
                "$ref": "#/AttributeId",
                "description": "The surface."
            }
        }
    },
    "OverriddenPen": {
        "type": "object",
        "description": "A pen that overrides the one of the element's structure.",
        "properties": {
            "overridden": {
                "type": "boolean",
                "description": "true: penIndex is used."
            },
            "penIndex": {
                "type": "integer",
                "description": "The pen.",
                "minimum": 0,
                "maximum": 32767
            }
        }
    },
    "WallModificationGeometryType": {
        "type": "string",
        "description": "The outline of a wall that ModifyWalls can set.",
        "enum": [
            "Straight",
            "Trapezoid"
        ]
    },
    "WallModificationProfileType": {
        "type": "string",
        "description": "The section of a wall that ModifyWalls can set.",
        "enum": [
            "Normal",
            "Slanted",
            "Trapez"
        ]
    },
    "WallZoneRelation": {
        "type": "string",
        "description": "How a wall relates to zones.",
        "enum": [
            "Boundary",
            "ReduceArea",
            "None",
            "SubtractFromZone"
        ]
    },
    "ShellStructureType": {
        "type": "string",
        "description": "The structure of a shell: a single building material or a composite. Any other name is refused.",
        "enum": [
            "Basic",
            "Composite"
        ]
    },
    "CoverFill": {
        "type": "object",
        "description": "The cover fill of a beam or column on the floor plan; a member that is absent keeps the element's value.",
        "properties": {
            "use": {
                "type": "boolean",
                "description": "Shows the cover fill."
            },
            "useFromSurface": {
                "type": "boolean",
                "description": "Takes the fill from the surface."
            },
            "orientationComesFrom3D": {
                "type": "boolean",
                "description": "Orients the fill as the 3D texture."
            },
            "fillId": {
                "$ref": "#/AttributeId",
                "description": "The fill type."
            },
            "foregroundPen": {
                "type": "integer",
                "description": "The foreground pen.",
                "minimum": -32768,
                "maximum": 32767
            },
            "backgroundPen": {
                "type": "integer",
                "description": "The background pen.",
                "minimum": -32768,
                "maximum": 32767
            },
            "transformationType": {
                "type": "string",
                "description": "How the fill is placed.",
                "enum": [
                    "Global",
                    "Rotated",
                    "Distorted"
                ]
            },
            "transformation": {
                "type": "object",
                "description": "The origin and axes of a rotated or distorted fill.",
                "properties": {
                    "origin": {
                        "$ref": "#/Coordinate2D",
                        "description": "The origin."
                    },
                    "xAxis": {
                        "$ref": "#/Coordinate2D",
                        "description": "The x axis."
                    },
                    "yAxis": {
                        "$ref": "#/Coordinate2D",
                        "description": "The y axis."
                    }
                }
            }
        }
    },
    "BeamHoleModification": {
        "type": "object",
        "description": "One hole of a beam.",
        "properties": {
            "type": {
                "type": "string",
                "description": "The shape of the hole.",
                "enum": [
                    "Rectangular",
                    "Circular"
                ]
            },
            "showContour": {
                "type": "boolean",
                "description": "Shows the contour of the hole."
            },
            "centerX": {
                "type": "number",
                "description": "The centre of the hole along the beam."
            },
            "centerZ": {
                "type": "number",
                "description": "The height of the centre of the hole."
            },
            "width": {
                "type": "number",
                "description": "The width of the hole."
            },
            "height": {
                "type": "number",
                "description": "The height of the hole."
            }
        }
    },
    "MeshModificationData": {
        "type": "object",
        "description": "The fields of a mesh to change; each one that is absent keeps what the mesh has.",
        "properties": {
            "polygonCoordinates": {
                "type": "array",
                "description": "The new outer contour, each point with its height \"z\"; without it the current outline is kept.",
                "items": {
                    "type": "object",
                    "description": "A point of the outline; without \"z\" it keeps the height the mesh has at that place of its point list.",
                    "properties": {
                        "x": {
                            "type": "number",
                            "description": "X value of the coordinate."
                        },
                        "y": {
                            "type": "number",
                            "description": "Y value of the coordinate."
                        },
                        "z": {
                            "type": "number",
                            "description": "The height of the point."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "x",
                        "y"
                    ]
                }
            },
            "polygonArcs": {
                "type": "array",
                "description": "The arcs of the outline.",
                "items": {
                    "$ref": "#/PolyArc"
                }
            },
            "holes": {
                "$ref": "#/Holes3D",
                "description": "The new holes; without them the current holes are kept, an empty list removes them."
            },
            "sublines": {
                "type": "array",
                "description": "The level lines, replaced whole; an empty list leaves two short placeholder lines outside the mesh.",
                "items": {
                    "$ref": "#/MeshSubline"
                }
            },
            "floorIndex": {
                "type": "integer",
                "description": "The home story of the mesh.",
                "minimum": -32768,
                "maximum": 32767
            },
            "level": {
                "type": "number",
                "description": "The reference level of the mesh, to which the point heights are relative."
            },
            "skirtLevel": {
                "type": "number",
                "description": "The level of the skirt."
            },
            "skirtType": {
                "$ref": "#/MeshSkirtType",
                "description": "The kind of the mesh's skirt."
            },
            "ridges": {
                "$ref": "#/MeshRidges",
                "description": "How the ridges of the mesh are smoothed."
            },
            "showLines": {
                "type": "boolean",
                "description": "Whether the level lines other than the user-defined ones are shown."
            },
            "contourPen": {
                "type": "integer",
                "description": "The pen of the contour; a value below 1 keeps the pen of the defaults.",
                "minimum": -32768,
                "maximum": 32767
            },
            "levelPen": {
                "type": "integer",
                "description": "The pen of the level lines; a value below 1 keeps the pen of the defaults.",
                "minimum": -32768,
                "maximum": 32767
            },
            "lineTypeIndex": {
                "type": "integer",
                "description": "The index of the contour's line type attribute; a value below 1 keeps the line type of the defaults."
            }
        },
        "additionalProperties": false
    },
    "FloorFill": {
        "type": "object",
        "description": "The floor plan fill of a slab; each member given replaces that one only.",
        "properties": {
            "use": {
                "type": "boolean",
                "description": "Whether the fill is shown on the floor plan."
            },
            "foregroundPen": {
                "type": "integer",
                "description": "The foreground pen of the fill."
            },
            "backgroundPen": {
                "type": "integer",
                "description": "The background pen of the fill."
            },
            "fillId": {
                "$ref": "#/AttributeId",
                "description": "The fill type."
            },
            "use3DHatching": {
                "type": "boolean",
                "description": "Whether the fill follows the 3D hatching of the surface."
            },
            "orientation": {
                "$ref": "#/FillOrientation"
            }
        },
        "additionalProperties": false
    },
    "FillOrientation": {
        "type": "object",
        "description": "How a fill is laid on the element; each member given replaces that one only.",
        "properties": {
            "type": {
                "type": "string",
                "description": "The orientation of the fill.",
                "enum": [
                    "Global",
                    "Rotated",
                    "Distorted",
                    "Centered"
                ]
            },
            "origin": {
                "$ref": "#/Coordinate2D",
                "description": "The origin of the fill."
            },
            "matrix00": {
                "type": "number"
            },
            "matrix10": {
                "type": "number"
            },
            "matrix01": {
                "type": "number"
            },
            "matrix11": {
                "type": "number"
            },
            "innerRadius": {
                "type": "number",
                "description": "The inner radius of a centered fill."
            }
        },
        "additionalProperties": false
    },
    "OpeningExtrusionParameters": {
        "type": "object",
        "description": "The size and extrusion settings. A size Archicad does not give for the opening's shape is left out.",
        "properties": {
            "constraint": {
                "type": "string",
                "description": "How the opening's orientation is constrained.",
                "enum": [
                    "ForcedVertical",
                    "ForcedHorizontal",
                    "Aligned",
                    "Free"
                ]
            },
            "limitType": {
                "type": "string",
                "description": "How far the opening's extrusion reaches.",
                "enum": [
                    "Infinite",
                    "Finite",
                    "HalfInfinite"
                ]
            },
            "linkedStatus": {
                "type": "string",
                "description": "Whether the opening's width and height are linked. Left out when Archicad gives none.",
                "enum": [
                    "Linked",
                    "NotLinked"
                ]
            },
            "shapeType": {
                "type": "string",
                "description": "The shape of the opening's polygon.",
                "enum": [
                    "Rectangular",
                    "Circular",
                    "Polygonal"
                ]
            },
            "width": {
                "type": "number",
                "description": "The opening's width."
            },
            "height": {
                "type": "number",
                "description": "The opening's height."
            },
            "anchor": {
                "type": "string",
                "description": "The anchor point of the opening's polygon.",
                "enum": [
                    "TopLeft",
                    "TopCenter",
                    "TopRight",
                    "MiddleLeft",
                    "Center",
                    "MiddleRight",
                    "BottomLeft",
                    "BottomCenter",
                    "BottomRight"
                ]
            },
            "anchorAltitude": {
                "type": "number",
                "description": "The altitude of the anchor point."
            },
            "extrusionStartOffset": {
                "type": "number",
                "description": "The offset of the start of the extrusion."
            },
            "finiteBodyLength": {
                "type": "number",
                "description": "The length of a finite extrusion."
            },
            "isExtrusionSurfaceOverridden": {
                "type": "boolean",
                "description": "Whether the surface of the extrusion faces is overridden."
            },
            "extrusionSurfaceId": {
                "$ref": "#/AttributeId",
                "description": "The surface of the extrusion faces. Only given when it is overridden."
            },
            "isEndSurfaceOverridden": {
                "type": "boolean",
                "description": "Whether the surface of the end faces is overridden."
            },
            "endSurfaceId": {
                "$ref": "#/AttributeId",
                "description": "The surface of the end faces. Only given when it is overridden."
            },
            "areOverriddenSurfacesLinked": {
                "type": "boolean",
                "description": "Whether the overridden extrusion and end surfaces are linked."
            }
        },
        "additionalProperties": false,
        "required": [
            "anchor",
            "isExtrusionSurfaceOverridden",
            "isEndSurfaceOverridden",
            "areOverriddenSurfacesLinked"
        ]
    },
    "OpeningExtrusionParametersChange": {
        "type": "object",
        "description": "The size and extrusion settings to change, with the names GetOpeningDetails returns. The ones left out are not changed.",
        "properties": {
            "constraint": {
                "type": "string",
                "description": "How the opening's orientation is constrained.",
                "enum": [
                    "ForcedVertical",
                    "ForcedHorizontal",
                    "Aligned",
                    "Free"
                ]
            },
            "limitType": {
                "type": "string",
                "description": "How far the opening's extrusion reaches.",
                "enum": [
                    "Infinite",
                    "Finite",
                    "HalfInfinite"
                ]
            },
            "linkedStatus": {
                "type": "string",
                "description": "Whether the opening's width and height are linked. While they are linked, giving both width and height makes a square of the height; give NotLinked with them to get a different width and height.",
                "enum": [
                    "Linked",
                    "NotLinked"
                ]
            },
            "shapeType": {
                "type": "string",
                "description": "The shape of the opening's polygon.",
                "enum": [
                    "Rectangular",
                    "Circular",
                    "Polygonal"
                ]
            },
            "width": {
                "type": "number",
                "description": "The opening's width. See linkedStatus.",
                "exclusiveMinimum": 0.0
            },
            "height": {
                "type": "number",
                "description": "The opening's height. See linkedStatus.",
                "exclusiveMinimum": 0.0
            },
            "anchor": {
                "type": "string",
                "description": "The anchor point of the opening's polygon.",
                "enum": [
                    "TopLeft",
                    "TopCenter",
                    "TopRight",
                    "MiddleLeft",
                    "Center",
                    "MiddleRight",
                    "BottomLeft",
                    "BottomCenter",
                    "BottomRight"
                ]
            },
            "anchorAltitude": {
                "type": "number",
                "description": "The altitude of the anchor point."
            },
            "extrusionStartOffset": {
                "type": "number",
                "description": "The offset of the start of the extrusion."
            },
            "finiteBodyLength": {
                "type": "number",
                "description": "The length of a finite extrusion."
            },
            "isExtrusionSurfaceOverridden": {
                "type": "boolean",
                "description": "Whether the surface of the extrusion faces is overridden."
            },
            "extrusionSurfaceId": {
                "$ref": "#/AttributeId",
                "description": "The surface of the extrusion faces. Only used when the surface is overridden."
            },
            "isEndSurfaceOverridden": {
                "type": "boolean",
                "description": "Whether the surface of the end faces is overridden."
            },
            "endSurfaceId": {
                "$ref": "#/AttributeId",
                "description": "The surface of the end faces. Only used when the surface is overridden."
            },
            "areOverriddenSurfacesLinked": {
                "type": "boolean",
                "description": "Whether the overridden extrusion and end surfaces are linked."
            }
        },
        "additionalProperties": false
    },
    "HatchOrientationType": {
        "type": "string",
        "description": "How a fill is oriented.",
        "enum": [
            "Global",
            "Rotated",
            "Distorted",
            "Centered"
        ]
    },
    "CoverFillTransformation": {
        "type": "object",
        "description": "The origin and axes of a cover fill.",
        "properties": {
            "origin": {
                "$ref": "#/Coordinate2D",
                "description": "The origin of the fill."
            },
            "xAxis": {
                "$ref": "#/Coordinate2D",
                "description": "The x axis of the fill."
            },
            "yAxis": {
                "$ref": "#/Coordinate2D",
                "description": "The y axis of the fill."
            }
        },
        "additionalProperties": false
    },
    "OpeningFloorPlanParameters": {
        "type": "object",
        "description": "How the opening is drawn on the floor plan: its display mode, reference axis, cut surface and outline lines, cover fills and symbols.",
        "properties": {
            "floorPlanDisplayMode": {
                "type": "string",
                "description": "How the opening is shown on the floor plan.",
                "enum": [
                    "Symbolic",
                    "SymbolicCut",
                    "SymbolicOverhead",
                    "Projected"
                ]
            },
            "dividedOpeningMode": {
                "type": "string",
                "description": "How the parts of an opening divided by the floor plan cut are shown.",
                "enum": [
                    "Disconnected",
                    "Connected"
                ]
            },
            "openEdgeStyle": {
                "type": "string",
                "description": "How the open edges of the opening are shown on the floor plan.",
                "enum": [
                    "Hide",
                    "ShowUncut",
                    "ShowOverhead"
                ]
            },
            "showReferenceAxis": {
                "type": "boolean",
                "description": "Whether the reference axis of the opening is shown."
            },
            "referenceAxisPen": {
                "type": "integer",
                "description": "The pen of the reference axis.",
                "minimum": 1,
                "maximum": 255
            },
            "referenceAxisLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the reference axis."
            },
            "referenceAxisOverhang": {
                "type": "number",
                "description": "How far the reference axis reaches beyond the opening, in meters."
            },
            "cutSurfacesUseLineOfCutElements": {
                "type": "boolean",
                "description": "Whether the cut surfaces are drawn with the lines of the cut elements instead of the pen and line type given here."
            },
            "cutSurfacesLinePen": {
                "type": "integer",
                "description": "The pen of the cut surface lines.",
                "minimum": 1,
                "maximum": 255
            },
            "cutSurfacesLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the cut surface lines."
            },
            "outlinesUseLineOfCutElements": {
                "type": "boolean",
                "description": "Whether the outlines are drawn with the lines of the cut elements instead of the pens and line types given here."
            },
            "outlinesUncutLinePen": {
                "type": "integer",
                "description": "The pen of the uncut outlines.",
                "minimum": 1,
                "maximum": 255
            },
            "outlinesUncutLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the uncut outlines."
            },
            "outlinesOverheadLinePen": {
                "type": "integer",
                "description": "The pen of the overhead outlines.",
                "minimum": 1,
                "maximum": 255
            },
            "outlinesOverheadLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the overhead outlines."
            },
            "useCoverFills": {
                "type": "boolean",
                "description": "Whether the opening is drawn with cover fills."
            },
            "coverFillsUseFillsOfCutElements": {
                "type": "boolean",
                "description": "Whether the cover fills are the fills of the cut elements instead of the fill and pens given here."
            },
            "coverFillId": {
                "$ref": "#/AttributeId",
                "description": "The fill of the cover fills."
            },
            "coverFillPen": {
                "type": "integer",
                "description": "The pen of the cover fills.",
                "minimum": 1,
                "maximum": 255
            },
            "coverFillBackgroundPen": {
                "type": "integer",
                "description": "The background pen of the cover fills.",
                "minimum": 0,
                "maximum": 255
            },
            "coverFillOrientation": {
                "$ref": "#/HatchOrientationType",
                "description": "How the cover fills are oriented."
            },
            "coverFillTransformation": {
                "$ref": "#/CoverFillTransformation",
                "description": "The origin and axes of the cover fills. Left out when Archicad gives none."
            },
            "cutSymbolLibPartId": {
                "$ref": "#/Guid",
                "description": "The library part drawn as the symbol of the cut opening. Left out when the opening has none."
            },
            "unCutSymbolLibPartId": {
                "$ref": "#/Guid",
                "description": "The library part drawn as the symbol of the uncut opening. Left out when the opening has none."
            }
        },
        "additionalProperties": false,
        "required": [
            "showReferenceAxis",
            "referenceAxisPen",
            "referenceAxisLineTypeId",
            "referenceAxisOverhang",
            "cutSurfacesUseLineOfCutElements",
            "cutSurfacesLinePen",
            "cutSurfacesLineTypeId",
            "outlinesUseLineOfCutElements",
            "outlinesUncutLinePen",
            "outlinesUncutLineTypeId",
            "outlinesOverheadLinePen",
            "outlinesOverheadLineTypeId",
            "useCoverFills",
            "coverFillsUseFillsOfCutElements",
            "coverFillId",
            "coverFillPen",
            "coverFillBackgroundPen",
            "coverFillOrientation"
        ]
    },
    "OpeningFloorPlanParametersChange": {
        "type": "object",
        "description": "The floor plan parameters to change, with the names GetOpeningFloorPlanParameters returns. The ones left out are not changed.",
        "properties": {
            "floorPlanDisplayMode": {
                "type": "string",
                "description": "How the opening is shown on the floor plan.",
                "enum": [
                    "Symbolic",
                    "SymbolicCut",
                    "SymbolicOverhead",
                    "Projected"
                ]
            },
            "dividedOpeningMode": {
                "type": "string",
                "description": "How the parts of an opening divided by the floor plan cut are shown.",
                "enum": [
                    "Disconnected",
                    "Connected"
                ]
            },
            "openEdgeStyle": {
                "type": "string",
                "description": "How the open edges of the opening are shown on the floor plan.",
                "enum": [
                    "Hide",
                    "ShowUncut",
                    "ShowOverhead"
                ]
            },
            "showReferenceAxis": {
                "type": "boolean",
                "description": "Whether the reference axis of the opening is shown."
            },
            "referenceAxisPen": {
                "type": "integer",
                "description": "The pen of the reference axis.",
                "minimum": 1,
                "maximum": 255
            },
            "referenceAxisLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the reference axis."
            },
            "referenceAxisOverhang": {
                "type": "number",
                "description": "How far the reference axis reaches beyond the opening, in meters."
            },
            "cutSurfacesUseLineOfCutElements": {
                "type": "boolean",
                "description": "Whether the cut surfaces are drawn with the lines of the cut elements instead of the pen and line type given here."
            },
            "cutSurfacesLinePen": {
                "type": "integer",
                "description": "The pen of the cut surface lines.",
                "minimum": 1,
                "maximum": 255
            },
            "cutSurfacesLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the cut surface lines."
            },
            "outlinesUseLineOfCutElements": {
                "type": "boolean",
                "description": "Whether the outlines are drawn with the lines of the cut elements instead of the pens and line types given here."
            },
            "outlinesUncutLinePen": {
                "type": "integer",
                "description": "The pen of the uncut outlines.",
                "minimum": 1,
                "maximum": 255
            },
            "outlinesUncutLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the uncut outlines."
            },
            "outlinesOverheadLinePen": {
                "type": "integer",
                "description": "The pen of the overhead outlines.",
                "minimum": 1,
                "maximum": 255
            },
            "outlinesOverheadLineTypeId": {
                "$ref": "#/AttributeId",
                "description": "The line type of the overhead outlines."
            },
            "useCoverFills": {
                "type": "boolean",
                "description": "Whether the opening is drawn with cover fills."
            },
            "coverFillsUseFillsOfCutElements": {
                "type": "boolean",
                "description": "Whether the cover fills are the fills of the cut elements instead of the fill and pens given here."
            },
            "coverFillId": {
                "$ref": "#/AttributeId",
                "description": "The fill of the cover fills."
            },
            "coverFillPen": {
                "type": "integer",
                "description": "The pen of the cover fills.",
                "minimum": 1,
                "maximum": 255
            },
            "coverFillBackgroundPen": {
                "type": "integer",
                "description": "The background pen of the cover fills.",
                "minimum": 0,
                "maximum": 255
            },
            "coverFillOrientation": {
                "$ref": "#/HatchOrientationType",
                "description": "How the cover fills are oriented."
            },
            "coverFillTransformation": {
                "$ref": "#/CoverFillTransformation",
                "description": "The origin and axes of the cover fills. Left out when Archicad gives none."
            },
            "cutSymbolLibPartId": {
                "$ref": "#/Guid",
                "description": "The library part drawn as the symbol of the cut opening. Left out when the opening has none."
            },
            "unCutSymbolLibPartId": {
                "$ref": "#/Guid",
                "description": "The library part drawn as the symbol of the uncut opening. Left out when the opening has none."
            },
            "clearCutSymbol": {
                "type": "boolean",
                "description": "Removes the cut symbol. Cannot be given together with cutSymbolLibPartId."
            },
            "clearUnCutSymbol": {
                "type": "boolean",
                "description": "Removes the uncut symbol. Cannot be given together with unCutSymbolLibPartId."
            }
        },
        "additionalProperties": false
    },
    "ConnectedElementsOrError": {
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "connectedElements": {
                        "type": "array",
                        "description": "The connected elements of each owner, aligned with the input.",
                        "items": {
                            "oneOf": [
                                {
                                    "type": "object",
                                    "properties": {
                                        "elements": {
                                            "$ref": "#/Elements",
                                            "description": "The connected elements of the given type, in Archicad's order."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elements"
                                    ]
                                },
                                {
                                    "$ref": "#/ErrorItem"
                                }
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "connectedElements"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementRelationsOrError": {
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "wallConnections": {
                        "type": "object",
                        "description": "The connections of the wall.",
                        "properties": {
                            "connectedToBeginPoint": {
                                "type": "array",
                                "description": "The elements connected to the begin point.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedToEndPoint": {
                                "type": "array",
                                "description": "The elements connected to the end point.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedWithReferenceLineToEndPoints": {
                                "type": "array",
                                "description": "The elements connected with their reference line to the end points.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedToReferenceLine": {
                                "type": "array",
                                "description": "The elements connected to the reference line.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "crossingReferenceLine": {
                                "type": "array",
                                "description": "The elements crossing the reference line.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "connectedToBeginPoint",
                            "connectedToEndPoint",
                            "connectedWithReferenceLineToEndPoints",
                            "connectedToReferenceLine",
                            "crossingReferenceLine"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "wallConnections"
                ]
            },
            {
                "type": "object",
                "properties": {
                    "beamConnections": {
                        "type": "object",
                        "description": "The connections of the beam.",
                        "properties": {
                            "connectedToBeginPoint": {
                                "type": "array",
                                "description": "The elements connected to the begin point.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedToEndPoint": {
                                "type": "array",
                                "description": "The elements connected to the end point.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedWithReferenceLineToEndPoints": {
                                "type": "array",
                                "description": "The elements connected with their reference line to the end points.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedToReferenceLine": {
                                "type": "array",
                                "description": "The elements connected to the reference line.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "crossingReferenceLine": {
                                "type": "array",
                                "description": "The elements crossing the reference line.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "connectedToBeginPoint",
                            "connectedToEndPoint",
                            "connectedWithReferenceLineToEndPoints",
                            "connectedToReferenceLine",
                            "crossingReferenceLine"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "beamConnections"
                ]
            },
            {
                "type": "object",
                "properties": {
                    "beamSegmentConnections": {
                        "type": "object",
                        "description": "The connections of the beam segment.",
                        "properties": {
                            "connectedToBeginPoint": {
                                "type": "array",
                                "description": "The elements connected to the begin point.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedToEndPoint": {
                                "type": "array",
                                "description": "The elements connected to the end point.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedWithReferenceLineToEndPoints": {
                                "type": "array",
                                "description": "The elements connected with their reference line to the end points.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "connectedToReferenceLine": {
                                "type": "array",
                                "description": "The elements connected to the reference line.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            },
                            "crossingReferenceLine": {
                                "type": "array",
                                "description": "The elements crossing the reference line.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The connected element."
                                        },
                                        "connectedWithBeginPoint": {
                                            "type": "boolean",
                                            "description": "True when the connection is at the begin point."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "connectedWithBeginPoint"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "connectedToBeginPoint",
                            "connectedToEndPoint",
                            "connectedWithReferenceLineToEndPoints",
                            "connectedToReferenceLine",
                            "crossingReferenceLine"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "beamSegmentConnections"
                ]
            },
            {
                "type": "object",
                "properties": {
                    "openingRelations": {
                        "type": "object",
                        "description": "The zones on the two sides of the opening; a side without a zone is left out.",
                        "properties": {
                            "fromRoom": {
                                "$ref": "#/ElementId",
                                "description": "The zone on one side of the opening."
                            },
                            "toRoom": {
                                "$ref": "#/ElementId",
                                "description": "The zone on the other side of the opening."
                            }
                        },
                        "additionalProperties": false,
                        "required": []
                    }
                },
                "additionalProperties": false,
                "required": [
                    "openingRelations"
                ]
            },
            {
                "type": "object",
                "properties": {
                    "roofOrShellRelations": {
                        "type": "object",
                        "properties": {
                            "connectedRooms": {
                                "$ref": "#/Elements",
                                "description": "The zones connected to the roof or shell."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "connectedRooms"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "roofOrShellRelations"
                ]
            },
            {
                "type": "object",
                "properties": {
                    "zoneRelations": {
                        "type": "object",
                        "description": "The elements and boundary parts around a zone.",
                        "properties": {
                            "elementsGroupedByType": {
                                "type": "array",
                                "description": "The elements around the zone, grouped by element type.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementType": {
                                            "type": "string",
                                            "description": "The element type's name, \"Unknown\" for a type without a name."
                                        },
                                        "elements": {
                                            "$ref": "#/Elements"
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementType",
                                        "elements"
                                    ]
                                }
                            },
                            "wallParts": {
                                "type": "array",
                                "description": "The wall parts along the zone's outline.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId"
                                        },
                                        "roomEdgeIndex": {
                                            "type": "integer",
                                            "description": "The index of the zone's edge the part lies on."
                                        },
                                        "begDistance": {
                                            "type": "number",
                                            "description": "The begin distance of the part."
                                        },
                                        "endDistance": {
                                            "type": "number",
                                            "description": "The end distance of the part."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "roomEdgeIndex",
                                        "begDistance",
                                        "endDistance"
                                    ]
                                }
                            },
                            "beamParts": {
                                "type": "array",
                                "description": "The beam parts along the zone's outline.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId"
                                        },
                                        "begDistance": {
                                            "type": "number",
                                            "description": "The begin distance of the part."
                                        },
                                        "endDistance": {
                                            "type": "number",
                                            "description": "The end distance of the part."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "begDistance",
                                        "endDistance"
                                    ]
                                }
                            },
                            "curtainWallSegmentParts": {
                                "type": "array",
                                "description": "The curtain wall segment parts along the zone's outline.",
                                "items": {
                                    "type": "object",
                                    "properties": {
                                        "elementId": {
                                            "$ref": "#/ElementId"
                                        },
                                        "roomEdgeIndex": {
                                            "type": "integer",
                                            "description": "The index of the zone's edge the part lies on."
                                        },
                                        "begDistance": {
                                            "type": "number",
                                            "description": "The begin distance of the part."
                                        },
                                        "endDistance": {
                                            "type": "number",
                                            "description": "The end distance of the part."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "elementId",
                                        "roomEdgeIndex",
                                        "begDistance",
                                        "endDistance"
                                    ]
                                }
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "elementsGroupedByType",
                            "wallParts",
                            "beamParts",
                            "curtainWallSegmentParts"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "zoneRelations"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementLinksOrError": {
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "links": {
                        "type": "array",
                        "description": "The links starting from the element, in Archicad's order.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "elementId": {
                                    "$ref": "#/ElementId",
                                    "description": "The element the link points to."
                                },
                                "flags": {
                                    "type": "integer",
                                    "description": "The flags of the link."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "elementId",
                                "flags"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "links"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "TrimType": {
        "type": "string",
        "description": "What a trim keeps of the trimmed element.",
        "enum": [
            "KeepInside",
            "KeepOutside",
            "KeepAll",
            "No"
        ]
    },
    "ElementTrimsOrError": {
        "description": "The roofs and shells that trim an element, with their trim types, and the elements it trims; or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "trimmedBy": {
                        "type": "array",
                        "description": "The roofs and shells trimming the element.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "elementId": {
                                    "$ref": "#/ElementId"
                                },
                                "trimType": {
                                    "$ref": "#/TrimType"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "elementId",
                                "trimType"
                            ]
                        }
                    },
                    "trims": {
                        "$ref": "#/Elements",
                        "description": "The elements this element trims."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "trimmedBy",
                    "trims"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "MergedElementsOrError": {
        "description": "The elements an element is merged with, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "mergedElements": {
                        "$ref": "#/Elements",
                        "description": "The elements merged with the element."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "mergedElements"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementLinkData": {
        "type": "object",
        "description": "A link to create, from one element to another.",
        "properties": {
            "fromElementId": {
                "$ref": "#/ElementId",
                "description": "The element the link starts from."
            },
            "toElementId": {
                "$ref": "#/ElementId",
                "description": "The element the link points to."
            },
            "flags": {
                "type": "integer",
                "description": "A 32-bit flags value of the link; its meaning belongs to the script that sets it. 0 when absent."
            }
        },
        "additionalProperties": false,
        "required": [
            "fromElementId",
            "toElementId"
        ]
    },
    "ElementLinkReference": {
        "type": "object",
        "description": "A link between two elements, from one to the other.",
        "properties": {
            "fromElementId": {
                "$ref": "#/ElementId",
                "description": "The element the link starts from."
            },
            "toElementId": {
                "$ref": "#/ElementId",
                "description": "The element the link points to."
            }
        },
        "additionalProperties": false,
        "required": [
            "fromElementId",
            "toElementId"
        ]
    },
    "ZoneBoundariesOrError": {
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "zoneBoundaries": {
                        "type": "array",
                        "description": "The boundaries of the Zone, in Archicad's order.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "connectedElementId": {
                                    "$ref": "#/ElementId",
                                    "description": "The element that forms this boundary."
                                },
                                "isExternal": {
                                    "type": "boolean",
                                    "description": "Whether the boundary is external: no Zone lies on its other side."
                                },
                                "neighbouringZoneElementId": {
                                    "$ref": "#/ElementId",
                                    "description": "The Zone on the other side of the boundary, as Archicad reports it."
                                },
                                "area": {
                                    "type": "number",
                                    "description": "The area of the boundary in square meters."
                                },
                                "polygonOutline": {
                                    "type": "array",
                                    "description": "The outline of the boundary's polygon in 3D; its last point repeats its first.",
                                    "items": {
                                        "$ref": "#/Coordinate3D"
                                    }
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "connectedElementId",
                                "isExternal",
                                "neighbouringZoneElementId",
                                "area",
                                "polygonOutline"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "zoneBoundaries"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ZoneBoundariesOfZonesWrapper": {
        "type": "object",
        "properties": {
            "zoneBoundariesOfZones": {
                "type": "array",
                "description": "The boundaries of each Zone, aligned with the input list of Zones, or an error.",
                "items": {
                    "$ref": "#/ZoneBoundariesOrError"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "zoneBoundariesOfZones"
        ]
    },
    "BoundingBoxes3D": {
        "type": "array",
        "description": "The 3D bounding box of each element, aligned with the input, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "boundingBox3D": {
                            "type": "object",
                            "description": "A 3D bounding box in meters.",
                            "properties": {
                                "xMin": {
                                    "type": "number",
                                    "description": "The minimum x."
                                },
                                "xMax": {
                                    "type": "number",
                                    "description": "The maximum x."
                                },
                                "yMin": {
                                    "type": "number",
                                    "description": "The minimum y."
                                },
                                "yMax": {
                                    "type": "number",
                                    "description": "The maximum y."
                                },
                                "zMin": {
                                    "type": "number",
                                    "description": "The minimum z."
                                },
                                "zMax": {
                                    "type": "number",
                                    "description": "The maximum z."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "xMin",
                                "xMax",
                                "yMin",
                                "yMax",
                                "zMin",
                                "zMax"
                            ]
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "boundingBox3D"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "Body3D": {
        "type": "object",
        "description": "A solid body of the 3D model.",
        "properties": {
            "vertices": {
                "type": "array",
                "description": "The vertices of the body in project coordinates (meters).",
                "items": {
                    "$ref": "#/Coordinate3D"
                }
            },
            "polygons": {
                "type": "array",
                "description": "The faces of the body.",
                "items": {
                    "type": "object",
                    "properties": {
                        "vertexIds": {
                            "type": "array",
                            "description": "The outline of the face as 0-based indices into vertices.",
                            "items": {
                                "type": "integer"
                            }
                        },
                        "holes": {
                            "type": "array",
                            "description": "The holes of the face.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "vertexIds": {
                                        "type": "array",
                                        "description": "The contour of the hole as 0-based indices into vertices.",
                                        "items": {
                                            "type": "integer"
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "vertexIds"
                                ]
                            }
                        },
                        "surfaceId": {
                            "$ref": "#/AttributeId",
                            "description": "The surface attribute of the face."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "vertexIds"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "vertices",
            "polygons"
        ]
    },
    "ElementQuantities": {
        "type": "object",
        "description": "The named quantities of an element, the set of keys depending on its type (lengths in meters, areas in square meters, volumes in cubic meters).",
        "properties": {
            "volume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "volumeConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "grossVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "referenceSideSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "oppositeSideSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "edgeSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "referenceSideSurfaceConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "oppositeSideSurfaceConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "grossReferenceSideSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "grossOppositeSideSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "length": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "referenceSideLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "oppositeSideLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "centerLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "referenceLineLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "minHeight": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "maxHeight": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "area": {
                "type": "number",
                "description": "An area in square meters."
            },
            "perimeter": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "windowsSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "doorsSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "emptyOpeningsSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "emptyOpeningsVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "coreVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "veneerVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "coreGrossVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "veneerGrossVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "coreSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "veneerSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "coreGrossSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "veneerGrossSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "crossSectionAreaCutBegin": {
                "type": "number",
                "description": "An area in square meters."
            },
            "crossSectionAreaCutEnd": {
                "type": "number",
                "description": "An area in square meters."
            },
            "holesVolume": {
                "type": "number",
                "description": "A volume in cubic meters."
            },
            "leftLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "rightLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "topSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "bottomSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "leftSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "rightSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "endSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "holesSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "holesEdgeSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "holesNumber": {
                "type": "integer",
                "description": "The number of holes."
            },
            "topSurfaceConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "bottomSurfaceConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "grossTopSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "grossBottomSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "grossEdgeSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "holesPerimeter": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "contourArea": {
                "type": "number",
                "description": "An area in square meters."
            },
            "openingsSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "ridgesLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "valleysLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "hipsLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "gablesLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "eavesLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "peaksLength": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "netArea": {
                "type": "number",
                "description": "An area in square meters."
            },
            "calculatedArea": {
                "type": "number",
                "description": "An area in square meters."
            },
            "netPerimeter": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "height": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "wallsPerimeter": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "wallsSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "referenceSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "oppositeSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "referenceSurfaceConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "oppositeSurfaceConditional": {
                "type": "number",
                "description": "The conditional value: openings smaller than the minimum opening size are not subtracted."
            },
            "grossReferenceSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "grossOppositeSurface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "floorPlanArea": {
                "type": "number",
                "description": "An area in square meters."
            },
            "surface": {
                "type": "number",
                "description": "An area in square meters."
            },
            "floorPlanPerimeter": {
                "type": "number",
                "description": "A length or height in meters."
            },
            "veneerSideSurface": {
                "type": "number",
                "description": "An area in square meters."
            }
        },
        "additionalProperties": false
    },
    "GroupIdArrayItem": {
        "type": "object",
        "description": "A group identifier in a list.",
        "properties": {
            "groupId": {
                "type": "object",
                "description": "The identifier of a group.",
                "properties": {
                    "guid": {
                        "$ref": "#/Guid"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "guid"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "groupId"
        ]
    },
    "GroupIdOrError": {
        "description": "A group identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/GroupIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementGroupParameters": {
        "type": "object",
        "description": "The members of one group to create, and the group to nest it in.",
        "properties": {
            "elements": {
                "type": "array",
                "description": "The members of the new group: elements or existing groups.",
                "items": {
                    "oneOf": [
                        {
                            "$ref": "#/ElementIdArrayItem"
                        },
                        {
                            "$ref": "#/GroupIdArrayItem"
                        }
                    ]
                }
            },
            "parentGroupId": {
                "type": "object",
                "description": "The group the new group is nested in; top level when absent.",
                "properties": {
                    "guid": {
                        "$ref": "#/Guid"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "guid"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "elements"
        ]
    },
    "ElementsWrapperOrError": {
        "description": "The elements of a group, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "elements": {
                        "$ref": "#/Elements"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elements"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "UserDataPairs": {
        "type": "array",
        "description": "Key-value pairs of strings, in their stored order.",
        "items": {
            "type": "object",
            "properties": {
                "key": {
                    "type": "string",
                    "description": "The key; not empty."
                },
                "value": {
                    "type": "string",
                    "description": "The value; may be empty."
                }
            },
            "additionalProperties": false,
            "required": [
                "key",
                "value"
            ]
        }
    },
    "UserDataKeysToDelete": {
        "type": "array",
        "description": "The keys whose pairs are removed.",
        "items": {
            "type": "string"
        }
    },
    "SolidOperationType": {
        "type": "string",
        "description": "A solid element operation.",
        "enum": [
            "Subtraction",
            "SubtractionUpwards",
            "SubtractionDownwards",
            "Intersection",
            "Addition"
        ]
    },
    "SolidLinkFlags": {
        "type": "object",
        "description": "The flags of a solid link.",
        "properties": {
            "inheritOperatorAttributes": {
                "type": "boolean"
            },
            "skipPolygonHoles": {
                "type": "boolean"
            }
        },
        "additionalProperties": false
    },
    "SolidLinkData": {
        "type": "object",
        "description": "A solid element operation link: the operator acts on the target.",
        "properties": {
            "targetId": {
                "$ref": "#/ElementId"
            },
            "operatorId": {
                "$ref": "#/ElementId"
            },
            "operation": {
                "$ref": "#/SolidOperationType"
            },
            "linkFlags": {
                "$ref": "#/SolidLinkFlags"
            }
        },
        "additionalProperties": false,
        "required": [
            "targetId",
            "operatorId"
        ]
    },
    "SolidLinkReference": {
        "type": "object",
        "description": "The two ends of a solid element operation link.",
        "properties": {
            "targetId": {
                "$ref": "#/ElementId"
            },
            "operatorId": {
                "$ref": "#/ElementId"
            }
        },
        "additionalProperties": false,
        "required": [
            "targetId",
            "operatorId"
        ]
    },
    "SolidLinksOfElement": {
        "type": "object",
        "description": "The solid links of one element, as target and as operator.",
        "properties": {
            "solidLinksWithTheGivenTarget": {
                "type": "array",
                "items": {
                    "type": "object",
                    "properties": {
                        "operatorId": {
                            "$ref": "#/ElementId"
                        },
                        "operation": {
                            "$ref": "#/SolidOperationType"
                        },
                        "linkFlags": {
                            "$ref": "#/SolidLinkFlags"
                        },
                        "linkTime": {
                            "type": "string"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "operatorId",
                        "operation",
                        "linkFlags"
                    ]
                }
            },
            "solidLinksWithTheGivenOperator": {
                "type": "array",
                "items": {
                    "type": "object",
                    "properties": {
                        "targetId": {
                            "$ref": "#/ElementId"
                        },
                        "operation": {
                            "$ref": "#/SolidOperationType"
                        },
                        "linkFlags": {
                            "$ref": "#/SolidLinkFlags"
                        },
                        "linkTime": {
                            "type": "string"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "targetId",
                        "operation",
                        "linkFlags"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "solidLinksWithTheGivenTarget",
            "solidLinksWithTheGivenOperator"
        ]
    },
    "SpecialFolderType": {
        "description": "A special folder of the running Archicad, one of the listed keywords (compared exactly); ProjectPreviews is the previews folder of the saved open project. Any other text is answered with an error item.",
        "anyOf": [
            {
                "type": "string",
                "enum": [
                    "ApplicationPrefs",
                    "GraphisoftPrefs",
                    "GraphisoftHome",
                    "Cache",
                    "Data",
                    "UserDocuments",
                    "Temporary",
                    "Application",
                    "Defaults",
                    "WebObjects",
                    "Templates",
                    "Help",
                    "EmbeddedProjectLibrary",
                    "EmbeddedProjectLibraryHotlink",
                    "ProjectPreviews"
                ]
            },
            {
                "type": "string"
            }
        ]
    },
    "SpecialFolderPathsOrErrors": {
        "type": "array",
        "description": "One item per requested special folder, in request order: its path, or the error that kept it from being found.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "path": {
                            "type": "string",
                            "description": "The folder's path."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "path"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "EditModeStateItem": {
        "type": "object",
        "description": "One hierarchical editing mode: whether Archicad is in it and, when it is and names one, the element being edited.",
        "properties": {
            "inEditMode": {
                "type": "boolean",
                "description": "Whether Archicad is in this editing mode."
            },
            "elementId": {
                "$ref": "#/ElementId",
                "description": "The element being edited; present only in the mode."
            }
        },
        "additionalProperties": false,
        "required": [
            "inEditMode"
        ]
    },
    "WindowType": {
        "type": "string",
        "description": "The type of a window. Unknown stands for a window type without a name here: it names no window when given.",
        "enum": [
            "FloorPlan",
            "Section",
            "Details",
            "3DModel",
            "Layout",
            "Drawing",
            "CustomText",
            "CustomDraw",
            "MasterLayout",
            "Elevation",
            "InteriorElevation",
            "Worksheet",
            "Report",
            "3DDocument",
            "External3D",
            "Movie3D",
            "MovieRendering",
            "Rendering",
            "ModelCompare",
            "Interactive Schedule",
            "Unknown"
        ]
    },
    "NavigatorItemIdOrDatabaseIdAndWindowType": {
        "type": "object",
        "description": "The window to open: a navigator item (any other field is then ignored), or a database, a window type or both, with a story for the floor plan.",
        "properties": {
            "navigatorItemId": {
                "$ref": "#/NavigatorItemId",
                "description": "The view or viewpoint of the Navigator to open."
            },
            "databaseId": {
                "$ref": "#/DatabaseId",
                "description": "The database whose window to open, as GetCurrentWindowType or GetContainingDatabases answer it."
            },
            "windowType": {
                "$ref": "#/WindowType",
                "description": "The type of the window to open; with databaseId, the database must be of this type. Report opens the Session Report."
            },
            "storyIndex": {
                "type": "integer",
                "description": "With windowType FloorPlan: the story to activate (see GetStories)."
            }
        },
        "additionalProperties": false
    },
    "ProjectInfoFields": {
        "type": "array",
        "description": "Project info fields. The answer of CreateProjectInfoFields holds an error item in place of each field that was not created.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "projectInfoId": {
                            "type": "string",
                            "description": "The id of the project info field: the key of its autotext, \"autotext-\" and a guid for a custom field."
                        },
                        "projectInfoName": {
                            "type": "string",
                            "description": "The name of the project info field."
                        },
                        "projectInfoValue": {
                            "type": "string",
                            "description": "The value of the project info field."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "projectInfoId",
                        "projectInfoName",
                        "projectInfoValue"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ProjectInfoFieldData": {
        "type": "object",
        "description": "A custom project info field to create.",
        "properties": {
            "projectInfoName": {
                "type": "string",
                "description": "The name of the new field; a missing or empty name gives that item an error."
            },
            "projectInfoValue": {
                "type": "string",
                "description": "The initial value of the new field; empty when absent."
            }
        },
        "additionalProperties": false
    },
    "ProjectInfoGroupIdArrayItem": {
        "type": "object",
        "description": "A Project Info group identifier in a list.",
        "properties": {
            "projectInfoGroupId": {
                "$ref": "#/ProjectInfoGroupId"
            }
        },
        "additionalProperties": false,
        "required": [
            "projectInfoGroupId"
        ]
    },
    "ProjectInfoGroupIdsOrErrors": {
        "type": "array",
        "description": "One item per input item, in the order of the input: the id of the new group or an error.",
        "items": {
            "oneOf": [
                {
                    "$ref": "#/ProjectInfoGroupIdArrayItem"
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ProjectInfoGroups": {
        "type": "array",
        "description": "The Project Info groups in their order.",
        "items": {
            "type": "object",
            "properties": {
                "projectInfoGroupId": {
                    "$ref": "#/ProjectInfoGroupId"
                },
                "name": {
                    "type": "string",
                    "description": "The name of the group."
                },
                "fields": {
                    "type": "array",
                    "description": "The fields of the group in their order.",
                    "items": {
                        "type": "object",
                        "properties": {
                            "projectInfoFieldId": {
                                "$ref": "#/GuidId",
                                "description": "The identifier of the field."
                            },
                            "name": {
                                "type": "string",
                                "description": "The name of the field."
                            },
                            "value": {
                                "type": "string",
                                "description": "The value of the field."
                            },
                            "projectInfoId": {
                                "type": "string",
                                "description": "The key of the one project info autotext that has the name of the field, which SetProjectInfoField takes; absent when none or several have it."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "projectInfoFieldId",
                            "name",
                            "value"
                        ]
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "projectInfoGroupId",
                "name",
                "fields"
            ]
        }
    },
    "AutoTextKeyValue": {
        "type": "string",
        "description": "An autotext key, without the surrounding '<' and '>'."
    },
    "AutoTextNamesOrErrors": {
        "type": "array",
        "description": "One display name or error per input key, in the order of the input.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "name": {
                            "type": "string",
                            "description": "The display name of the autotext."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "name"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "Zoom": {
        "type": "object",
        "properties": {
            "xMin": {
                "type": "number",
                "description": "The left edge of the box, in meters."
            },
            "yMin": {
                "type": "number",
                "description": "The bottom edge of the box, in meters."
            },
            "xMax": {
                "type": "number",
                "description": "The right edge of the box, in meters."
            },
            "yMax": {
                "type": "number",
                "description": "The top edge of the box, in meters."
            }
        },
        "additionalProperties": false,
        "required": [
            "xMin",
            "yMin",
            "xMax",
            "yMax"
        ],
        "description": "The model box a 2D window shows, edge to edge."
    },
    "ViewTransformationsOrError": {
        "description": "The zoom and rotation of a 2D database, or an error in its place.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "zoom": {
                        "$ref": "#/Zoom"
                    },
                    "rotation": {
                        "type": "number",
                        "description": "The rotation of the database's view, in radians."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "zoom",
                    "rotation"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "StoriesParameters": {
        "type": "array",
        "description": "The stories of the project, bottom story first.",
        "items": {
            "type": "object",
            "properties": {
                "index": {
                    "type": "integer",
                    "description": "The story index."
                },
                "floorId": {
                    "type": "integer",
                    "description": "The floor id of the story, which stays with the story while the indices change."
                },
                "dispOnSections": {
                    "type": "boolean",
                    "description": "Whether the story level lines are shown on sections and elevations."
                },
                "level": {
                    "type": "number",
                    "description": "The story level, in meters."
                },
                "height": {
                    "type": "number",
                    "description": "The height of the story (the level of the story above minus this level), in meters. Missing for the top story."
                },
                "name": {
                    "type": "string",
                    "description": "The name of the story."
                },
                "ifcId": {
                    "type": "string",
                    "description": "The IFC GlobalId of the story's IfcBuildingStorey. Missing when Archicad cannot tell it."
                }
            },
            "additionalProperties": false,
            "required": [
                "index",
                "floorId",
                "dispOnSections",
                "level",
                "name"
            ]
        }
    },
    "StoriesSettings": {
        "type": "array",
        "description": "The requested stories, bottom story first, with consecutive indices.",
        "items": {
            "type": "object",
            "properties": {
                "index": {
                    "type": "integer",
                    "description": "The story index; where given, the indices of the list must be consecutive. Without any index the bottom story keeps its index."
                },
                "level": {
                    "type": "number",
                    "description": "The story level, in meters. When absent the story keeps the level it has after the stories were added or removed."
                },
                "name": {
                    "type": "string",
                    "description": "The name of the story; absent: the empty name. At most 255 characters are kept."
                },
                "dispOnSections": {
                    "type": "boolean",
                    "description": "Whether the story level lines are shown on sections and elevations; false when absent."
                }
            },
            "additionalProperties": false
        }
    },
    "ProjectLocation": {
        "type": "object",
        "description": "Where the project lies on the earth.",
        "properties": {
            "longitude": {
                "type": "number",
                "description": "The longitude of the project location, in degrees (east positive)."
            },
            "latitude": {
                "type": "number",
                "description": "The latitude of the project location, in degrees (north positive)."
            },
            "altitude": {
                "type": "number",
                "description": "The altitude of the project location above sea level, in meters."
            },
            "north": {
                "type": "number",
                "description": "The north direction of the project, in radians, measured from the project's Y axis."
            }
        },
        "additionalProperties": false,
        "required": [
            "longitude",
            "latitude",
            "altitude",
            "north"
        ]
    },
    "ProjectLocationUpdate": {
        "type": "object",
        "description": "The project location fields to change; the fields left out keep their values.",
        "properties": {
            "longitude": {
                "type": "number",
                "description": "The longitude of the project location, in degrees (east positive)."
            },
            "latitude": {
                "type": "number",
                "description": "The latitude of the project location, in degrees (north positive)."
            },
            "altitude": {
                "type": "number",
                "description": "The altitude of the project location above sea level, in meters."
            },
            "north": {
                "type": "number",
                "description": "The north direction of the project, in radians, measured from the project's Y axis."
            }
        },
        "additionalProperties": false
    },
    "SurveyPoint": {
        "type": "object",
        "description": "The survey point: its position, its position in the project, its geo-referencing parameters, and whether it is shown and locked.",
        "properties": {
            "position": {
                "type": "object",
                "description": "The position of the survey point in the coordinate reference system.",
                "properties": {
                    "eastings": {
                        "type": "number",
                        "description": "The eastings of the survey point in the coordinate reference system."
                    },
                    "northings": {
                        "type": "number",
                        "description": "The northings of the survey point in the coordinate reference system."
                    },
                    "elevation": {
                        "type": "number",
                        "description": "The elevation of the survey point in the coordinate reference system."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "eastings",
                    "northings",
                    "elevation"
                ]
            },
            "positionInProject": {
                "$ref": "#/Coordinate3D",
                "description": "The position of the survey point in the project's coordinates."
            },
            "geoReferencingParameters": {
                "type": "object",
                "description": "The geo-referencing parameters of the survey point.",
                "properties": {
                    "crsName": {
                        "type": "string",
                        "description": "The name of the coordinate reference system."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description of the coordinate reference system."
                    },
                    "geodeticDatum": {
                        "type": "string",
                        "description": "The geodetic datum."
                    },
                    "verticalDatum": {
                        "type": "string",
                        "description": "The vertical datum."
                    },
                    "mapProjection": {
                        "type": "string",
                        "description": "The map projection."
                    },
                    "mapZone": {
                        "type": "string",
                        "description": "The map zone."
                    },
                    "xAxisAbscissa": {
                        "type": "number",
                        "description": "The abscissa of the grid's X axis direction, in the coordinate reference system."
                    },
                    "xAxisOrdinate": {
                        "type": "number",
                        "description": "The ordinate of the grid's X axis direction, in the coordinate reference system."
                    },
                    "scale": {
                        "type": "number",
                        "description": "The scale between the project's and the coordinate reference system's distances."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "crsName",
                    "description",
                    "geodeticDatum",
                    "verticalDatum",
                    "mapProjection",
                    "mapZone",
                    "xAxisAbscissa",
                    "xAxisOrdinate",
                    "scale"
                ]
            },
            "isVisible": {
                "type": "boolean",
                "description": "Whether the survey point is shown."
            },
            "isLocked": {
                "type": "boolean",
                "description": "Whether the survey point is locked."
            }
        },
        "additionalProperties": false,
        "required": [
            "position",
            "positionInProject",
            "geoReferencingParameters"
        ]
    },
    "SurveyPointUpdate": {
        "type": "object",
        "description": "The survey point fields to change; the fields left out keep their values.",
        "properties": {
            "position": {
                "type": "object",
                "description": "The position fields to change; the fields left out keep their values.",
                "properties": {
                    "eastings": {
                        "type": "number",
                        "description": "The eastings of the survey point in the coordinate reference system."
                    },
                    "northings": {
                        "type": "number",
                        "description": "The northings of the survey point in the coordinate reference system."
                    },
                    "elevation": {
                        "type": "number",
                        "description": "The elevation of the survey point in the coordinate reference system."
                    }
                },
                "additionalProperties": false
            },
            "positionInProject": {
                "type": "object",
                "description": "The new position of the survey point in the project's coordinates; an axis left out reads 0.",
                "properties": {
                    "x": {
                        "type": "number",
                        "description": "X of the survey point in the project's coordinates, in meters."
                    },
                    "y": {
                        "type": "number",
                        "description": "Y of the survey point in the project's coordinates, in meters."
                    },
                    "z": {
                        "type": "number",
                        "description": "Z of the survey point in the project's coordinates, in meters."
                    }
                },
                "additionalProperties": false
            },
            "geoReferencingParameters": {
                "type": "object",
                "description": "The geo-referencing parameters to change; the fields left out keep their values.",
                "properties": {
                    "crsName": {
                        "type": "string",
                        "description": "The name of the coordinate reference system."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description of the coordinate reference system."
                    },
                    "geodeticDatum": {
                        "type": "string",
                        "description": "The geodetic datum."
                    },
                    "verticalDatum": {
                        "type": "string",
                        "description": "The vertical datum."
                    },
                    "mapProjection": {
                        "type": "string",
                        "description": "The map projection."
                    },
                    "mapZone": {
                        "type": "string",
                        "description": "The map zone."
                    },
                    "xAxisAbscissa": {
                        "type": "number",
                        "description": "The abscissa of the grid's X axis direction, in the coordinate reference system."
                    },
                    "xAxisOrdinate": {
                        "type": "number",
                        "description": "The ordinate of the grid's X axis direction, in the coordinate reference system."
                    },
                    "scale": {
                        "type": "number",
                        "description": "The scale between the project's and the coordinate reference system's distances."
                    }
                },
                "additionalProperties": false
            },
            "isVisible": {
                "type": "boolean",
                "description": "Whether to show the survey point."
            },
            "isLocked": {
                "type": "boolean",
                "description": "Whether to lock the survey point."
            }
        },
        "additionalProperties": false
    },
    "LengthType": {
        "type": "string",
        "description": "A length unit.",
        "enum": [
            "Meter",
            "Decimeter",
            "Centimeter",
            "Millimeter",
            "FootFracInch",
            "FootDecInch",
            "DecFoot",
            "FracInch",
            "DecInch"
        ]
    },
    "AreaType": {
        "type": "string",
        "description": "An area unit.",
        "enum": [
            "SquareMeter",
            "SquareCentimeter",
            "SquareMillimeter",
            "SquareFoot",
            "SquareInch"
        ]
    },
    "VolumeType": {
        "type": "string",
        "description": "A volume unit.",
        "enum": [
            "CubicMeter",
            "Liter",
            "CubicCentimeter",
            "CubicMillimeter",
            "CubicFoot",
            "CubicInch",
            "CubicYard",
            "Gallon"
        ]
    },
    "AngleType": {
        "type": "string",
        "description": "An angle unit.",
        "enum": [
            "DecimalDegree",
            "DegreeMinSec",
            "Grad",
            "Radian",
            "Surveyors"
        ]
    },
    "AccuracyType": {
        "type": "string",
        "description": "The extra accuracy: how a remainder below the last shown decimal is marked.",
        "enum": [
            "Off",
            "ShowSmall5",
            "ShowSmall25",
            "ShowSmall1",
            "ShowSmall01",
            "InchCaseFractions"
        ]
    },
    "SunDateTime": {
        "type": "object",
        "properties": {
            "year": {
                "type": "integer",
                "description": "The year."
            },
            "month": {
                "type": "integer",
                "description": "The month, 1 to 12."
            },
            "day": {
                "type": "integer",
                "description": "The day of the month, 1 to 31."
            },
            "hour": {
                "type": "integer",
                "description": "The hour, 0 to 23, in the project's local time."
            },
            "minute": {
                "type": "integer",
                "description": "The minute, 0 to 59."
            },
            "second": {
                "type": "integer",
                "description": "The second, 0 to 59."
            },
            "daylightSaving": {
                "type": "boolean",
                "description": "Whether daylight saving time is in effect."
            }
        },
        "additionalProperties": false,
        "required": [
            "year",
            "month",
            "day",
            "hour",
            "minute",
            "second",
            "daylightSaving"
        ],
        "description": "A date and time of the project's place settings."
    },
    "SunDateTimeUpdate": {
        "type": "object",
        "properties": {
            "year": {
                "type": "integer",
                "description": "The year."
            },
            "month": {
                "type": "integer",
                "description": "The month, 1 to 12."
            },
            "day": {
                "type": "integer",
                "description": "The day of the month, 1 to 31."
            },
            "hour": {
                "type": "integer",
                "description": "The hour, 0 to 23, in the project's local time."
            },
            "minute": {
                "type": "integer",
                "description": "The minute, 0 to 59."
            },
            "second": {
                "type": "integer",
                "description": "The second, 0 to 59."
            },
            "daylightSaving": {
                "type": "boolean",
                "description": "Whether daylight saving time is in effect."
            }
        },
        "additionalProperties": false,
        "description": "A date and time of the project's place settings; a field left out keeps its value."
    },
    "SunPosition": {
        "type": "object",
        "properties": {
            "azimuth": {
                "type": "number",
                "description": "The direction of the sun in degrees, clockwise from the project's north."
            },
            "altitude": {
                "type": "number",
                "description": "The height of the sun above the horizon in degrees; negative below it."
            }
        },
        "additionalProperties": false,
        "required": [
            "azimuth",
            "altitude"
        ],
        "description": "Where the sun stands, as Archicad calculates it."
    },
    "HotlinkNodeId": {
        "type": "object",
        "description": "The identifier of a hotlink node. A missing or unknown guid names no node.",
        "properties": {
            "guid": {
                "type": "string",
                "description": "The node's guid as text."
            }
        },
        "additionalProperties": false
    },
    "Hotlinks": {
        "type": "array",
        "description": "Hotlink nodes with their placed instances and nested nodes.",
        "items": {
            "type": "object",
            "properties": {
                "location": {
                    "type": "string",
                    "description": "The path of the node's source file."
                },
                "hotlinkNodeId": {
                    "$ref": "#/HotlinkNodeId"
                },
                "name": {
                    "type": "string",
                    "description": "The name of the node."
                },
                "type": {
                    "type": "string",
                    "enum": [
                        "Module",
                        "XRef"
                    ],
                    "description": "The kind of the node."
                },
                "instances": {
                    "type": "array",
                    "description": "The placed instances of the node.",
                    "items": {
                        "$ref": "#/ElementIdArrayItem"
                    }
                },
                "children": {
                    "$ref": "#/Hotlinks"
                }
            },
            "additionalProperties": false,
            "required": [
                "hotlinkNodeId"
            ]
        }
    },
    "HotlinkNodeCreatedOrError": {
        "description": "A found or created hotlink node, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "hotlinkNodeId": {
                        "$ref": "#/HotlinkNodeId"
                    },
                    "existing": {
                        "type": "boolean",
                        "description": "True when a node pointing at the same source file was found, false when a node was created."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "hotlinkNodeId",
                    "existing"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "HotlinkInstanceCreation": {
        "type": "object",
        "description": "The placement of a new instance of a hotlink node.",
        "properties": {
            "hotlinkNodeId": {
                "$ref": "#/HotlinkNodeId"
            },
            "origin": {
                "type": "object",
                "description": "The origin of the instance; an omitted axis reads 0.",
                "properties": {
                    "x": {
                        "type": "number",
                        "description": "X value in meters."
                    },
                    "y": {
                        "type": "number",
                        "description": "Y value in meters."
                    },
                    "z": {
                        "type": "number",
                        "description": "Z value in meters."
                    }
                },
                "additionalProperties": false
            },
            "rotationAngle": {
                "type": "number",
                "description": "Rotation about the vertical axis in radians, counter-clockwise. Default 0."
            },
            "mirrored": {
                "type": "boolean",
                "description": "Mirror the module's own x axis before the rotation. Default false."
            },
            "floorIndex": {
                "type": "integer",
                "description": "The story of the instance. Default: the current story."
            },
            "layerIndex": {
                "type": "integer",
                "description": "The layer of the instance; taken only when greater than 0."
            },
            "floorDifference": {
                "type": "integer",
                "description": "Story difference between the instance and the source."
            },
            "skipNested": {
                "type": "boolean",
                "description": "Skip the hotlinks nested in the source."
            },
            "suspendFixAngle": {
                "type": "boolean",
                "description": "Suspend the fixed angle of the source's elements."
            },
            "ignoreTopFloorLinks": {
                "type": "boolean",
                "description": "Ignore the top links of the source's elements to stories."
            },
            "relinkWallOpenings": {
                "type": "boolean",
                "description": "Relink the wall openings of the source."
            },
            "adjustLevelDiffs": {
                "type": "boolean",
                "description": "Adjust the level differences between the stories."
            }
        },
        "additionalProperties": false,
        "required": [
            "hotlinkNodeId",
            "origin"
        ]
    },
    "HotlinkInstanceChange": {
        "type": "object",
        "description": "Changes of a placed hotlink instance; an omitted field keeps the current value.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "origin": {
                "type": "object",
                "description": "The new origin; x and y read 0 when omitted, an omitted z keeps the elevation.",
                "properties": {
                    "x": {
                        "type": "number",
                        "description": "X value in meters."
                    },
                    "y": {
                        "type": "number",
                        "description": "Y value in meters."
                    },
                    "z": {
                        "type": "number",
                        "description": "Z value in meters."
                    }
                },
                "additionalProperties": false
            },
            "rotationAngle": {
                "type": "number",
                "description": "Rotation about the vertical axis in radians, counter-clockwise."
            },
            "mirrored": {
                "type": "boolean",
                "description": "Mirror the module's own x axis before the rotation."
            },
            "floorDifference": {
                "type": "integer",
                "description": "Story difference between the instance and the source."
            },
            "skipNested": {
                "type": "boolean",
                "description": "Skip the hotlinks nested in the source."
            },
            "suspendFixAngle": {
                "type": "boolean",
                "description": "Suspend the fixed angle of the source's elements."
            },
            "ignoreTopFloorLinks": {
                "type": "boolean",
                "description": "Ignore the top links of the source's elements to stories."
            },
            "relinkWallOpenings": {
                "type": "boolean",
                "description": "Relink the wall openings of the source."
            },
            "adjustLevelDiffs": {
                "type": "boolean",
                "description": "Adjust the level differences between the stories."
            },
            "layerIndex": {
                "type": "integer",
                "description": "The layer of the instance; taken only when greater than 0."
            }
        },
        "additionalProperties": false,
        "required": [
            "elementId"
        ]
    },
    "HotlinkOwnersOfElementOrError": {
        "description": "The hotlink that an element comes from, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "hotlinkElementId": {
                        "$ref": "#/ElementId"
                    },
                    "hotlinkInstanceId": {
                        "$ref": "#/ElementId"
                    },
                    "isInHotlink": {
                        "type": "boolean",
                        "description": "True when the element comes from a hotlinked module."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "isInHotlink"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "User": {
        "type": "object",
        "description": "A Teamwork user.",
        "properties": {
            "userId": {
                "type": "integer",
                "description": "The Teamwork user id.",
                "minimum": -32768,
                "maximum": 32767
            },
            "userName": {
                "type": "string",
                "description": "The name of the user; empty when Archicad does not know it."
            }
        },
        "additionalProperties": false,
        "required": [
            "userId",
            "userName"
        ]
    },
    "AttributeType": {
        "type": "string",
        "description": "The type of an attribute.",
        "enum": [
            "Layer",
            "Line",
            "Fill",
            "Composite",
            "Surface",
            "LayerCombination",
            "ZoneCategory",
            "Profile",
            "PenTable",
            "MEPSystem",
            "OperationProfile",
            "BuildingMaterial"
        ]
    },
    "AttributeHeaders": {
        "type": "array",
        "description": "The headers of attributes: identifier, index, name, modification time and, where Archicad keeps one, the creation record.",
        "items": {
            "type": "object",
            "properties": {
                "attributeId": {
                    "$ref": "#/AttributeId"
                },
                "index": {
                    "type": "integer",
                    "description": "The index of the attribute in its type."
                },
                "name": {
                    "type": "string",
                    "description": "The name of the attribute."
                },
                "modificationTime": {
                    "type": "integer",
                    "description": "Archicad's time stamp of the attribute's last modification."
                },
                "creationInfo": {
                    "type": "object",
                    "description": "How, from where, by whom and when the attribute was created; present only when Archicad keeps a creation record of it.",
                    "properties": {
                        "method": {
                            "type": "string",
                            "description": "How the attribute was created.",
                            "enum": [
                                "AddOn",
                                "Merge",
                                "Paste",
                                "New",
                                "Import",
                                "Explode",
                                "Duplicate",
                                "Hotlink",
                                "XRef",
                                "Library",
                                "LibraryMaster",
                                "Unspecified"
                            ]
                        },
                        "methodDescription": {
                            "type": "string",
                            "description": "Archicad's description of the creation method."
                        },
                        "source": {
                            "type": "string",
                            "description": "Where the attribute came from."
                        },
                        "creatorUserName": {
                            "type": "string",
                            "description": "The user who created the attribute."
                        },
                        "creationTime": {
                            "type": "integer",
                            "description": "Archicad's time stamp of the creation."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "method",
                        "methodDescription",
                        "source",
                        "creatorUserName",
                        "creationTime"
                    ]
                }
            },
            "additionalProperties": false,
            "required": [
                "attributeId",
                "index",
                "name",
                "modificationTime"
            ]
        }
    },
    "AttributeHeadersOrError": {
        "description": "The headers of the attributes of a type, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "attributes": {
                        "$ref": "#/AttributeHeaders"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributes"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "LineAttributeField": {
        "type": "string",
        "description": "A field of a Line attribute that can be requested. The definition lists (dashItems, lineItems) are fetched from Archicad only when they are requested.",
        "enum": [
            "scaleWithPlan",
            "defineScale",
            "lineType",
            "period",
            "height",
            "dashItems",
            "lineItems"
        ]
    },
    "LineDashItem": {
        "type": "object",
        "description": "One dash of a dashed line type.",
        "properties": {
            "dash": {
                "type": "number",
                "description": "The length of the dash."
            },
            "gap": {
                "type": "number",
                "description": "The length of the gap after the dash."
            }
        },
        "additionalProperties": false,
        "required": [
            "dash",
            "gap"
        ]
    },
    "LineSymbolItemData": {
        "type": "object",
        "description": "One item of a symbol line type.",
        "properties": {
            "itemType": {
                "type": "string",
                "description": "The kind of the item.",
                "enum": [
                    "Separator",
                    "CenterDot",
                    "CenterLine",
                    "Dot",
                    "RightAngle",
                    "Parallel",
                    "Line",
                    "Circle",
                    "Arc"
                ]
            },
            "centerOffset": {
                "type": "number",
                "description": "The offset of the item's center."
            },
            "length": {
                "type": "number",
                "description": "The length of the item."
            },
            "begPos": {
                "$ref": "#/Coordinate2D",
                "description": "The begin position of the item."
            },
            "endPos": {
                "$ref": "#/Coordinate2D",
                "description": "The end position of the item."
            },
            "radius": {
                "type": "number",
                "description": "The radius of a circle or arc item."
            },
            "beginAngle": {
                "type": "number",
                "description": "The begin angle of an arc item."
            },
            "endAngle": {
                "type": "number",
                "description": "The end angle of an arc item."
            }
        },
        "additionalProperties": false,
        "required": [
            "itemType",
            "centerOffset",
            "length",
            "begPos",
            "endPos",
            "radius",
            "beginAngle",
            "endAngle"
        ]
    },
    "LineAttributeOrError": {
        "description": "A Line attribute, or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Line attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "scaleWithPlan": {
                        "type": "boolean",
                        "description": "Whether the line type scales with the plan."
                    },
                    "defineScale": {
                        "type": "number",
                        "description": "The scale the line type is defined at."
                    },
                    "lineType": {
                        "type": "string",
                        "description": "The kind of the line type.",
                        "enum": [
                            "Solid",
                            "Dashed",
                            "Symbol"
                        ]
                    },
                    "period": {
                        "type": "number",
                        "description": "The period of a dashed or symbol line type."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of a symbol line type."
                    },
                    "dashItems": {
                        "type": "array",
                        "description": "The dashes of a dashed line type.",
                        "items": {
                            "$ref": "#/LineDashItem"
                        }
                    },
                    "lineItems": {
                        "type": "array",
                        "description": "The items of a symbol line type.",
                        "items": {
                            "$ref": "#/LineSymbolItemData"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "FillAttributeField": {
        "type": "string",
        "description": "A field of a Fill attribute that can be requested. The definition lists (lineItems, symbolLines, symbolArcs, symbolHotspots) are fetched from Archicad only when they are requested.",
        "enum": [
            "subType",
            "scaleWithPlan",
            "useForWalls",
            "useForDraft",
            "useForCover",
            "horizontalSpacing",
            "verticalSpacing",
            "angle",
            "bitPattern",
            "gradientStart",
            "gradientEnd",
            "symbolOffset1",
            "symbolOffset2",
            "percent",
            "texture",
            "lineItems",
            "symbolLines",
            "symbolArcs",
            "symbolHotspots"
        ]
    },
    "FillLineItem": {
        "type": "object",
        "description": "One hatch line of a vector fill.",
        "properties": {
            "frequency": {
                "type": "number",
                "description": "The distance of the parallel lines."
            },
            "direction": {
                "type": "number",
                "description": "The direction of the lines."
            },
            "offsetLine": {
                "type": "number",
                "description": "The offset of the line along its direction."
            },
            "offset": {
                "$ref": "#/Coordinate2D",
                "description": "The offset of the line's origin."
            },
            "lineLengths": {
                "type": "array",
                "description": "The lengths of the line's dash parts.",
                "items": {
                    "type": "number"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "frequency",
            "direction",
            "offsetLine",
            "offset"
        ]
    },
    "FillSymbolLine": {
        "type": "object",
        "description": "One line of a symbol fill.",
        "properties": {
            "begin": {
                "$ref": "#/Coordinate2D",
                "description": "The begin point of the line."
            },
            "end": {
                "$ref": "#/Coordinate2D",
                "description": "The end point of the line."
            }
        },
        "additionalProperties": false,
        "required": [
            "begin",
            "end"
        ]
    },
    "FillSymbolArc": {
        "type": "object",
        "description": "One arc of a symbol fill.",
        "properties": {
            "begin": {
                "$ref": "#/Coordinate2D",
                "description": "The begin point of the arc."
            },
            "origin": {
                "$ref": "#/Coordinate2D",
                "description": "The center of the arc."
            },
            "angle": {
                "type": "number",
                "description": "The angle of the arc."
            }
        },
        "additionalProperties": false,
        "required": [
            "begin",
            "origin",
            "angle"
        ]
    },
    "FillAttributeOrError": {
        "description": "A Fill attribute, or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Fill attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "subType": {
                        "type": "string",
                        "description": "The kind of the fill.",
                        "enum": [
                            "Vector",
                            "Symbol",
                            "Solid",
                            "Empty",
                            "LinearGradient",
                            "RadialGradient",
                            "Image"
                        ]
                    },
                    "scaleWithPlan": {
                        "type": "boolean",
                        "description": "Whether the fill scales with the plan."
                    },
                    "useForWalls": {
                        "type": "boolean",
                        "description": "Whether the fill is offered as a cut fill."
                    },
                    "useForDraft": {
                        "type": "boolean",
                        "description": "Whether the fill is offered as a drafting fill."
                    },
                    "useForCover": {
                        "type": "boolean",
                        "description": "Whether the fill is offered as a cover fill."
                    },
                    "horizontalSpacing": {
                        "type": "number",
                        "description": "The hatch spacing in x."
                    },
                    "verticalSpacing": {
                        "type": "number",
                        "description": "The hatch spacing in y."
                    },
                    "angle": {
                        "type": "number",
                        "description": "The hatch angle."
                    },
                    "bitPattern": {
                        "type": "string",
                        "description": "The 8-byte bit pattern of a vector fill, two upper-case hexadecimal digits per byte.",
                        "pattern": "^[0-9A-F]{16}$"
                    },
                    "gradientStart": {
                        "$ref": "#/Coordinate2D",
                        "description": "The first control point of a gradient fill."
                    },
                    "gradientEnd": {
                        "$ref": "#/Coordinate2D",
                        "description": "The second control point of a gradient fill."
                    },
                    "symbolOffset1": {
                        "$ref": "#/Coordinate2D",
                        "description": "The first offset of a symbol fill."
                    },
                    "symbolOffset2": {
                        "$ref": "#/Coordinate2D",
                        "description": "The second offset of a symbol fill."
                    },
                    "percent": {
                        "type": "number",
                        "description": "The percent value of the fill."
                    },
                    "texture": {
                        "type": "object",
                        "description": "The texture of the fill.",
                        "properties": {
                            "name": {
                                "type": "string",
                                "description": "The name of the texture."
                            },
                            "rotationAngle": {
                                "type": "number",
                                "description": "The rotation angle of the texture."
                            },
                            "xSize": {
                                "type": "number",
                                "description": "The width of the texture."
                            },
                            "ySize": {
                                "type": "number",
                                "description": "The height of the texture."
                            },
                            "mirrorX": {
                                "type": "boolean",
                                "description": "Whether the texture is mirrored in x."
                            },
                            "mirrorY": {
                                "type": "boolean",
                                "description": "Whether the texture is mirrored in y."
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "name",
                            "rotationAngle",
                            "xSize",
                            "ySize",
                            "mirrorX",
                            "mirrorY"
                        ]
                    },
                    "lineItems": {
                        "type": "array",
                        "description": "The hatch lines of a vector fill.",
                        "items": {
                            "$ref": "#/FillLineItem"
                        }
                    },
                    "symbolLines": {
                        "type": "array",
                        "description": "The lines of a symbol fill.",
                        "items": {
                            "$ref": "#/FillSymbolLine"
                        }
                    },
                    "symbolArcs": {
                        "type": "array",
                        "description": "The arcs of a symbol fill.",
                        "items": {
                            "$ref": "#/FillSymbolArc"
                        }
                    },
                    "symbolHotspots": {
                        "type": "array",
                        "description": "The hotspots of a symbol fill.",
                        "items": {
                            "$ref": "#/Coordinate2D"
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ZoneCategoryAttributeField": {
        "type": "string",
        "description": "A field of a Zone Category attribute that can be requested.",
        "enum": [
            "categoryCode",
            "color",
            "stampName",
            "stampMainGuid",
            "stampRevGuid"
        ]
    },
    "ZoneCategoryAttributeOrError": {
        "description": "A Zone Category attribute, or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Zone Category attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "categoryCode": {
                        "type": "string",
                        "description": "The category code."
                    },
                    "color": {
                        "$ref": "#/ColorRGB",
                        "description": "The color of the category."
                    },
                    "stampName": {
                        "type": "string",
                        "description": "The name of the zone stamp."
                    },
                    "stampMainGuid": {
                        "$ref": "#/Guid",
                        "description": "The main guid of the zone stamp library part."
                    },
                    "stampRevGuid": {
                        "$ref": "#/Guid",
                        "description": "The revision guid of the zone stamp library part."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "MEPDomain": {
        "type": "string",
        "description": "The domain of an MEP System.",
        "enum": [
            "Ventilation",
            "Piping",
            "CableCarrier"
        ]
    },
    "MEPSystemAttributeField": {
        "type": "string",
        "description": "A field of an MEP System attribute that can be requested.",
        "enum": [
            "domain",
            "contourPen",
            "fillPen",
            "fillBackgroundPen",
            "centerLinePen",
            "fillId",
            "centerLineTypeId",
            "materialId",
            "insulationMaterialId"
        ]
    },
    "MEPSystemAttributeOrError": {
        "description": "An MEP System attribute, or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of an MEP System attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "domain": {
                        "type": "array",
                        "description": "The domain of the system.",
                        "items": {
                            "$ref": "#/MEPDomain"
                        },
                        "minItems": 1,
                        "maxItems": 1
                    },
                    "contourPen": {
                        "type": "integer",
                        "description": "The contour pen."
                    },
                    "fillPen": {
                        "type": "integer",
                        "description": "The fill pen."
                    },
                    "fillBackgroundPen": {
                        "type": "integer",
                        "description": "The fill background pen."
                    },
                    "centerLinePen": {
                        "type": "integer",
                        "description": "The center line pen."
                    },
                    "fillId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The fill of the system."
                    },
                    "centerLineTypeId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The line type of the center line."
                    },
                    "materialId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The surface of the system."
                    },
                    "insulationMaterialId": {
                        "$ref": "#/AttributeIdArrayItem",
                        "description": "The surface of the insulation."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "BuildingMaterialPhysicalPropertiesList": {
        "type": "array",
        "description": "The physical properties of Building Materials, or errors, in the order of the input.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "properties": {
                            "type": "object",
                            "description": "The physical properties of a Building Material.",
                            "properties": {
                                "thermalConductivity": {
                                    "type": "number",
                                    "description": "Thermal conductivity."
                                },
                                "density": {
                                    "type": "number",
                                    "description": "Density."
                                },
                                "heatCapacity": {
                                    "type": "number",
                                    "description": "Heat capacity."
                                },
                                "embodiedEnergy": {
                                    "type": "number",
                                    "description": "Embodied energy."
                                },
                                "embodiedCarbon": {
                                    "type": "number",
                                    "description": "Embodied carbon."
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "thermalConductivity",
                                "density",
                                "heatCapacity",
                                "embodiedEnergy",
                                "embodiedCarbon"
                            ]
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "properties"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ProfileAttributeField": {
        "type": "string",
        "description": "A field of a Profile that GetProfiles can return; skinOutlines adds the skins' outlines.",
        "enum": [
            "wallType",
            "beamType",
            "coluType",
            "handrailType",
            "otherGDLObjectType",
            "useWith",
            "width",
            "height",
            "minimumWidth",
            "minimumHeight",
            "widthStretchable",
            "heightStretchable",
            "hasCoreSkin",
            "profileModifiers",
            "skins",
            "skinOutlines"
        ]
    },
    "ProfileAttributeOrError": {
        "description": "A Profile attribute or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of a Profile attribute.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    },
                    "index": {
                        "type": "integer",
                        "description": "The index of the attribute."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the attribute."
                    },
                    "wallType": {
                        "type": "boolean",
                        "description": "Available for walls."
                    },
                    "beamType": {
                        "type": "boolean",
                        "description": "Available for beams."
                    },
                    "coluType": {
                        "type": "boolean",
                        "description": "Available for columns."
                    },
                    "handrailType": {
                        "type": "boolean",
                        "description": "Available for handrails."
                    },
                    "otherGDLObjectType": {
                        "type": "boolean",
                        "description": "Available for other GDL based objects."
                    },
                    "useWith": {
                        "type": "array",
                        "description": "The element kinds the profile is available for.",
                        "items": {
                            "type": "string",
                            "enum": [
                                "Wall",
                                "Beam",
                                "Column",
                                "Handrail",
                                "Other"
                            ]
                        }
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the profile's bounds, in meters."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the profile's bounds, in meters."
                    },
                    "minimumWidth": {
                        "type": "number",
                        "description": "The width less the stretch zone's width."
                    },
                    "minimumHeight": {
                        "type": "number",
                        "description": "The height less the stretch zone's height."
                    },
                    "widthStretchable": {
                        "type": "boolean",
                        "description": "The profile has a horizontal stretch zone."
                    },
                    "heightStretchable": {
                        "type": "boolean",
                        "description": "The profile has a vertical stretch zone."
                    },
                    "hasCoreSkin": {
                        "type": "boolean",
                        "description": "At least one skin is a core skin."
                    },
                    "profileModifiers": {
                        "type": "array",
                        "items": {
                            "type": "object",
                            "properties": {
                                "name": {
                                    "type": "string"
                                },
                                "value": {
                                    "type": "number",
                                    "description": "The modifier's present length, in meters."
                                }
                            },
                            "additionalProperties": false
                        }
                    },
                    "skins": {
                        "type": "array",
                        "items": {
                            "type": "object",
                            "description": "One skin of the profile's cross-section.",
                            "properties": {
                                "skinId": {
                                    "type": "string",
                                    "description": "The skin's identifier; CreateProfiles addresses skins by it."
                                },
                                "buildingMaterialId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "surfaceId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "fillId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "contourPen": {
                                    "type": "integer",
                                    "description": "The pen of the skin's contour."
                                },
                                "contourLineTypeId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "outlineCoords": {
                                    "type": "array",
                                    "description": "The skin's outline as stored: placeholder vertex first, each contour closed by a copy of its first vertex.",
                                    "items": {
                                        "$ref": "#/Coordinate2D"
                                    }
                                },
                                "outlineSubPolyEnds": {
                                    "type": "array",
                                    "description": "The end index of each contour, after a leading 0.",
                                    "items": {
                                        "type": "integer"
                                    }
                                },
                                "outlineArcs": {
                                    "type": "array",
                                    "items": {
                                        "type": "object",
                                        "properties": {
                                            "begIndex": {
                                                "type": "integer"
                                            },
                                            "endIndex": {
                                                "type": "integer"
                                            },
                                            "arcAngle": {
                                                "type": "number"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "begIndex",
                                            "endIndex",
                                            "arcAngle"
                                        ]
                                    }
                                },
                                "isCore": {
                                    "type": "boolean",
                                    "description": "A core skin."
                                },
                                "isFinish": {
                                    "type": "boolean",
                                    "description": "A finish skin."
                                },
                                "visibleCutEndLines": {
                                    "type": "boolean",
                                    "description": "The cut end lines are visible."
                                },
                                "cutEndLinePen": {
                                    "type": "integer",
                                    "description": "The pen of the cut end lines."
                                },
                                "cutEndLineTypeId": {
                                    "$ref": "#/AttributeIdArrayItem"
                                },
                                "edges": {
                                    "type": "array",
                                    "description": "One entry per vertex of the outline; an edge's position here is its index.",
                                    "items": {
                                        "type": "object",
                                        "properties": {
                                            "buildingMaterialId": {
                                                "$ref": "#/AttributeIdArrayItem"
                                            },
                                            "pen": {
                                                "type": "integer",
                                                "description": "The pen of the edge."
                                            },
                                            "lineTypeId": {
                                                "$ref": "#/AttributeIdArrayItem"
                                            },
                                            "isVisibleLine": {
                                                "type": "boolean",
                                                "description": "The edge line is visible."
                                            },
                                            "isCutEndLine": {
                                                "type": "boolean",
                                                "description": "The edge is a cut end line."
                                            },
                                            "isInnerLine": {
                                                "type": "boolean",
                                                "description": "The edge is an inner line."
                                            }
                                        },
                                        "additionalProperties": false
                                    }
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "skinId"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId",
                    "index",
                    "name"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ProfileSkinData": {
        "type": "object",
        "description": "A new skin of a profile, built from polygons.",
        "properties": {
            "contours": {
                "type": "array",
                "description": "The polygon: the first contour is the outline, further ones are holes.",
                "items": {
                    "type": "object",
                    "properties": {
                        "polygonCoordinates": {
                            "type": "array",
                            "items": {
                                "$ref": "#/Coordinate2D"
                            }
                        },
                        "polygonArcs": {
                            "type": "array",
                            "description": "Arcs with indices within the contour, from 0.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "begIndex": {
                                        "type": "integer"
                                    },
                                    "endIndex": {
                                        "type": "integer"
                                    },
                                    "arcAngle": {
                                        "type": "number"
                                    }
                                },
                                "additionalProperties": false
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "polygonCoordinates"
                    ]
                }
            },
            "buildingMaterialId": {
                "$ref": "#/AttributeIdArrayItem"
            },
            "surfaceId": {
                "$ref": "#/AttributeIdArrayItem"
            },
            "fillId": {
                "$ref": "#/AttributeIdArrayItem"
            },
            "contourPen": {
                "type": "integer",
                "description": "The pen of the contour.",
                "default": 1
            },
            "contourLineTypeId": {
                "$ref": "#/AttributeIdArrayItem"
            },
            "isCore": {
                "type": "boolean",
                "default": false
            },
            "isFinish": {
                "type": "boolean",
                "description": "Defaults to the opposite of isCore."
            },
            "visibleCutEndLines": {
                "type": "boolean",
                "default": true
            },
            "cutEndLinePen": {
                "type": "integer",
                "default": 1
            },
            "cutEndLineTypeId": {
                "$ref": "#/AttributeIdArrayItem"
            },
            "edgeOverrides": {
                "type": "array",
                "items": {
                    "$ref": "#/ProfileEdgeOverride"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "contours"
        ]
    },
    "ProfileEdgeOverride": {
        "type": "object",
        "description": "A change to one edge of a skin.",
        "properties": {
            "edgeIndex": {
                "type": "integer",
                "description": "The position of the edge in the skin's edges."
            },
            "pen": {
                "type": "integer"
            },
            "isVisibleLine": {
                "type": "boolean"
            },
            "lineTypeId": {
                "$ref": "#/AttributeIdArrayItem"
            },
            "buildingMaterialId": {
                "$ref": "#/AttributeIdArrayItem"
            }
        },
        "additionalProperties": false,
        "required": [
            "edgeIndex"
        ]
    },
    "LayerStatesToWrite": {
        "type": "array",
        "description": "The states of layers to write into a layer combination; each listed layer takes its state from its own fields alone.",
        "items": {
            "type": "object",
            "description": "The state of one layer, found by its attributeId; the flags default to false and the intersection group to 1.",
            "properties": {
                "attributeId": {
                    "$ref": "#/AttributeId"
                },
                "isHidden": {
                    "type": "boolean",
                    "description": "The layer is hidden."
                },
                "isLocked": {
                    "type": "boolean",
                    "description": "The layer is locked."
                },
                "isWireframe": {
                    "type": "boolean",
                    "description": "The layer forces wireframe display."
                },
                "intersectionGroupNr": {
                    "type": "integer",
                    "description": "The intersection group number of the layer."
                }
            },
            "additionalProperties": false,
            "required": [
                "attributeId"
            ]
        }
    },
    "LineSymbolItemToWrite": {
        "type": "object",
        "description": "One item of a symbol line type to write; a missing field reads 0, a missing itemType a line segment.",
        "properties": {
            "itemType": {
                "type": "string",
                "description": "The kind of the item.",
                "enum": [
                    "Separator",
                    "CenterDot",
                    "CenterLine",
                    "Dot",
                    "RightAngle",
                    "Parallel",
                    "Line",
                    "Circle",
                    "Arc"
                ]
            },
            "centerOffset": {
                "type": "number",
                "description": "The offset of the item's center."
            },
            "length": {
                "type": "number",
                "description": "The length of the item."
            },
            "begPos": {
                "$ref": "#/Coordinate2D",
                "description": "The begin position of the item."
            },
            "endPos": {
                "$ref": "#/Coordinate2D",
                "description": "The end position of the item."
            },
            "radius": {
                "type": "number",
                "description": "The radius of a circle or arc item."
            },
            "beginAngle": {
                "type": "number",
                "description": "The begin angle of an arc item."
            },
            "endAngle": {
                "type": "number",
                "description": "The end angle of an arc item."
            }
        },
        "additionalProperties": false
    },
    "TextureToWrite": {
        "type": "object",
        "description": "The texture of a Surface to write: the name and sizes given are set, and each flag that is true is set (a false or missing flag leaves the surface's own).",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the texture."
            },
            "rotationAngle": {
                "type": "number",
                "description": "The rotation angle of the texture."
            },
            "xSize": {
                "type": "number",
                "description": "The horizontal size of the texture."
            },
            "ySize": {
                "type": "number",
                "description": "The vertical size of the texture."
            },
            "useAlphaChannel": {
                "type": "boolean",
                "description": "The texture's alpha channel is used."
            },
            "FitPicture": {
                "type": "boolean",
                "description": "The picture is fitted to the texture's size."
            },
            "FillRectangle": {
                "type": "boolean",
                "description": "The texture fills its rectangle with the picture's natural proportions."
            },
            "alphaChannelChangesTransparency": {
                "type": "boolean",
                "description": "The alpha channel changes the transparency."
            },
            "alphaChannelChangesDiffuseColor": {
                "type": "boolean",
                "description": "The alpha channel changes the diffuse color."
            },
            "alphaChannelChangesSpecularColor": {
                "type": "boolean",
                "description": "The alpha channel changes the specular color."
            },
            "alphaChannelChangesAmbientColor": {
                "type": "boolean",
                "description": "The alpha channel changes the ambient color."
            },
            "alphaChannelChangesSurfaceColor": {
                "type": "boolean",
                "description": "The alpha channel changes the surface color."
            },
            "mirrorX": {
                "type": "boolean",
                "description": "The texture is mirrored horizontally."
            },
            "mirrorY": {
                "type": "boolean",
                "description": "The texture is mirrored vertically."
            }
        },
        "additionalProperties": false
    },
    "ClassificationSystemId": {
        "type": "object",
        "description": "The identifier of a classification system.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "ClassificationSystemIdArrayItem": {
        "type": "object",
        "description": "A classification system identifier in a list.",
        "properties": {
            "classificationSystemId": {
                "$ref": "#/ClassificationSystemId"
            }
        },
        "additionalProperties": false,
        "required": [
            "classificationSystemId"
        ]
    },
    "ClassificationSystemIds": {
        "type": "array",
        "description": "A list of classification systems.",
        "items": {
            "$ref": "#/ClassificationSystemIdArrayItem"
        }
    },
    "ClassificationItemIds": {
        "type": "array",
        "description": "A list of classification items.",
        "items": {
            "$ref": "#/ClassificationItemIdArrayItem"
        }
    },
    "ClassificationId": {
        "type": "object",
        "description": "The classification of a target in one classification system. Without classificationItemId the target is unclassified in the system.",
        "properties": {
            "classificationSystemId": {
                "$ref": "#/ClassificationSystemId"
            },
            "classificationItemId": {
                "$ref": "#/ClassificationItemId"
            }
        },
        "additionalProperties": false,
        "required": [
            "classificationSystemId"
        ]
    },
    "ClassificationIdOrError": {
        "oneOf": [
            {
                "$ref": "#/ClassificationId"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElementClassification": {
        "type": "object",
        "description": "The classification of an element in one classification system.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "classificationId": {
                "$ref": "#/ClassificationId"
            }
        },
        "additionalProperties": false,
        "required": [
            "elementId",
            "classificationId"
        ]
    },
    "ElementClassifications": {
        "type": "array",
        "description": "Classifications of elements.",
        "items": {
            "$ref": "#/ElementClassification"
        }
    },
    "ElementClassificationsOrErrors": {
        "type": "array",
        "description": "One entry per element (or element type): its classification in each requested classification system, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "classificationIds": {
                            "type": "array",
                            "description": "One entry per requested classification system, in the order of the request.",
                            "items": {
                                "$ref": "#/ClassificationIdOrError"
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "classificationIds"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ClassificationIdsOrErrors": {
        "type": "array",
        "description": "One entry per attribute: its classification, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "classificationId": {
                            "$ref": "#/ClassificationId"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "classificationId"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "Date": {
        "type": "string",
        "description": "A date in the form YYYY-MM-DD."
    },
    "ClassificationItemTreeNode": {
        "type": "object",
        "description": "A classification item with the items below it.",
        "properties": {
            "id": {
                "type": "string",
                "description": "The id (code) of the item."
            },
            "name": {
                "type": "string",
                "description": "The name of the item."
            },
            "description": {
                "type": "string",
                "description": "The description of the item."
            },
            "children": {
                "type": "array",
                "description": "The items below this one, in order.",
                "items": {
                    "$ref": "#/ClassificationItemTreeNode"
                }
            }
        },
        "additionalProperties": false
    },
    "ClassificationSystemDetails": {
        "type": "object",
        "description": "The details of a classification system.",
        "properties": {
            "name": {
                "type": "string"
            },
            "description": {
                "type": "string"
            },
            "source": {
                "type": "string",
                "description": "Where the system comes from, for example the address of the standard it follows."
            },
            "version": {
                "type": "string",
                "description": "The edition version of the system."
            },
            "date": {
                "$ref": "#/Date"
            }
        },
        "additionalProperties": false
    },
    "ClassificationSystemsWithItems": {
        "type": "array",
        "description": "Classification systems with their item trees.",
        "items": {
            "type": "object",
            "properties": {
                "classificationSystem": {
                    "$ref": "#/ClassificationSystemDetails"
                },
                "classificationItems": {
                    "type": "array",
                    "description": "The top level items of the system with the items below them.",
                    "items": {
                        "$ref": "#/ClassificationItemTreeNode"
                    }
                }
            },
            "additionalProperties": false,
            "required": [
                "classificationSystem"
            ]
        }
    },
    "ClassificationSystemUpdate": {
        "type": "object",
        "description": "A classification system to update. Only the fields given change.",
        "properties": {
            "classificationSystemId": {
                "$ref": "#/ClassificationSystemId"
            },
            "name": {
                "type": "string"
            },
            "description": {
                "type": "string"
            },
            "source": {
                "type": "string"
            },
            "version": {
                "type": "string"
            },
            "date": {
                "$ref": "#/Date"
            }
        },
        "additionalProperties": false,
        "required": [
            "classificationSystemId"
        ]
    },
    "NewClassificationItems": {
        "type": "array",
        "description": "The classification items to create, each with the items below it.",
        "items": {
            "type": "object",
            "properties": {
                "classificationSystemId": {
                    "$ref": "#/ClassificationSystemId"
                },
                "parentClassificationItemId": {
                    "$ref": "#/ClassificationItemId"
                },
                "nextClassificationItemId": {
                    "$ref": "#/ClassificationItemId"
                },
                "classificationItemDetails": {
                    "$ref": "#/ClassificationItemTreeNode"
                }
            },
            "additionalProperties": false,
            "required": [
                "classificationSystemId",
                "classificationItemDetails"
            ]
        }
    },
    "ClassificationItemUpdate": {
        "type": "object",
        "description": "A classification item to update. Only the fields given change; the item keeps its guid and its parent.",
        "properties": {
            "classificationItemId": {
                "$ref": "#/ClassificationItemId"
            },
            "id": {
                "type": "string"
            },
            "name": {
                "type": "string"
            },
            "description": {
                "type": "string"
            }
        },
        "additionalProperties": false,
        "required": [
            "classificationItemId"
        ]
    },
    "PropertyImportConflictPolicy": {
        "type": "string",
        "description": "What happens to an imported property definition whose name its group already has: replace it, or skip the imported one.",
        "enum": [
            "replace",
            "skip"
        ]
    },
    "ClassificationSystemConflictPolicy": {
        "type": "string",
        "description": "What happens to an imported classification system whose name the project already has: replace it, or skip the imported one.",
        "enum": [
            "replace",
            "skip"
        ]
    },
    "ClassificationItemConflictPolicy": {
        "type": "string",
        "description": "What happens to an imported classification item that the project already has: replace it, or skip the imported one.",
        "enum": [
            "replace",
            "skip"
        ]
    },
    "PerspectiveProjectionParameters": {
        "type": "object",
        "description": "The perspective projection of the 3D window, in the units of Archicad's projection record: lengths in meters, angles in degrees.",
        "properties": {
            "cameraPosition": {
                "$ref": "#/Coordinate3D",
                "description": "The position of the camera."
            },
            "targetPosition": {
                "$ref": "#/Coordinate3D",
                "description": "The position of the target the camera looks at."
            },
            "distance": {
                "type": "number",
                "description": "The distance of the camera from the target."
            },
            "azimuth": {
                "type": "number",
                "description": "The azimuth of the view direction."
            },
            "viewCone": {
                "type": "number",
                "description": "The view cone (field of view)."
            },
            "rollAngle": {
                "type": "number",
                "description": "The roll angle of the camera."
            },
            "isTwoPointPersp": {
                "type": "boolean",
                "description": "Whether the perspective is a two-point perspective (vertical lines stay vertical)."
            }
        },
        "additionalProperties": false,
        "required": [
            "cameraPosition",
            "targetPosition",
            "distance",
            "azimuth",
            "viewCone",
            "rollAngle",
            "isTwoPointPersp"
        ]
    },
    "DrawingNameType": {
        "type": "string",
        "description": "How a Drawing is named: after its view or source file, by the view's id and name, or by a custom name.",
        "enum": [
            "ViewOrSourceFileName",
            "ViewIdAndName",
            "CustomName"
        ]
    },
    "BoundingBox2D": {
        "type": "object",
        "description": "A 2D bounding box in meters.",
        "properties": {
            "xMin": {
                "type": "number",
                "description": "The minimum x."
            },
            "yMin": {
                "type": "number",
                "description": "The minimum y."
            },
            "xMax": {
                "type": "number",
                "description": "The maximum x."
            },
            "yMax": {
                "type": "number",
                "description": "The maximum y."
            }
        },
        "additionalProperties": false,
        "required": [
            "xMin",
            "yMin",
            "xMax",
            "yMax"
        ]
    },
    "ClassificationIdArrayItem": {
        "type": "object",
        "description": "A classification in a list.",
        "properties": {
            "classificationId": {
                "$ref": "#/ClassificationId"
            }
        },
        "additionalProperties": false,
        "required": [
            "classificationId"
        ]
    },
    "Favorites": {
        "type": "array",
        "description": "The names of Favorites.",
        "items": {
            "type": "string",
            "description": "The name of a Favorite."
        }
    },
    "FavoritesOrError": {
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "favorites": {
                        "$ref": "#/Favorites"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "favorites"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "FavoriteFolderPath": {
        "type": "array",
        "description": "A folder of the Favorites palette: the names of the folders from the root folder down to it, compared exactly. The empty list is the root folder.",
        "maxItems": 999,
        "items": {
            "type": "string"
        }
    },
    "FavoriteFolderDetails": {
        "type": "object",
        "description": "A folder of the Favorites palette with its content.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the folder; empty for the root folder."
            },
            "path": {
                "$ref": "#/FavoriteFolderPath"
            },
            "favorites": {
                "type": "array",
                "description": "The names of the Favorites directly in the folder, in the palette's order.",
                "items": {
                    "type": "string"
                }
            },
            "subFolders": {
                "type": "array",
                "description": "The folders directly in the folder, in the palette's order, each with its content.",
                "items": {
                    "$ref": "#/FavoriteFolderDetails"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "path",
            "favorites",
            "subFolders"
        ]
    },
    "Library": {
        "type": "object",
        "description": "A library of the project's list.",
        "properties": {
            "name": {
                "type": "string"
            },
            "path": {
                "type": "string",
                "description": "The library's location as display text."
            },
            "type": {
                "type": "string",
                "enum": [
                    "Undefined",
                    "LocalLibrary",
                    "UrlLibrary",
                    "BuiltInLibrary",
                    "EmbeddedLibrary",
                    "OtherObject",
                    "UrlOtherObject",
                    "ServerLibrary",
                    ""
                ]
            },
            "available": {
                "type": "boolean"
            },
            "readOnly": {
                "type": "boolean"
            },
            "twServerUrl": {
                "type": "string",
                "description": "The server's address for a ServerLibrary, otherwise empty."
            },
            "urlWebLibrary": {
                "type": "string",
                "description": "The web address for a UrlLibrary or UrlOtherObject, otherwise empty."
            },
            "package": {
                "type": "object",
                "description": "For a library package: the package data Archicad gives.",
                "properties": {
                    "packageId": {
                        "type": "string"
                    },
                    "mainVersion": {
                        "type": "integer",
                        "minimum": 0
                    },
                    "subVersion": {
                        "type": "integer",
                        "minimum": 0
                    },
                    "minArchicadVersion": {
                        "type": "integer",
                        "minimum": 0
                    },
                    "minArchicadBuildNumber": {
                        "type": "integer",
                        "minimum": 0
                    },
                    "dependencies": {
                        "type": "array",
                        "items": {
                            "type": "object",
                            "properties": {
                                "name": {
                                    "type": "string"
                                },
                                "packageId": {
                                    "type": "string"
                                },
                                "version": {
                                    "type": "integer",
                                    "minimum": 0
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "name",
                                "packageId",
                                "version"
                            ]
                        }
                    }
                },
                "additionalProperties": false
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "path",
            "type",
            "available",
            "readOnly",
            "twServerUrl",
            "urlWebLibrary"
        ]
    },
    "LibraryLocation": {
        "type": "object",
        "description": "A local library folder or container file.",
        "properties": {
            "path": {
                "type": "string",
                "description": "The absolute path of the folder or container file."
            }
        },
        "additionalProperties": false
    },
    "LibraryPartType": {
        "type": "string",
        "description": "The type of a library part.",
        "enum": [
            "Spec",
            "Window",
            "Door",
            "Object",
            "Lamp",
            "Room",
            "Property",
            "PlanSign",
            "Label",
            "Macro",
            "Picture",
            "Pict",
            "ListScheme",
            "Skylight",
            "OpeningSymbol",
            "Unknown"
        ]
    },
    "LibraryFileAdditions": {
        "type": "array",
        "description": "Files to add to the embedded library, each copied to its own path there and registered as a library part.",
        "items": {
            "type": "object",
            "properties": {
                "inputPath": {
                    "type": "string",
                    "description": "The absolute path of the file to add."
                },
                "outputPath": {
                    "type": "string",
                    "description": "The path of the new item relative to the embedded library folder, for example Office/Doors/My Door.gsm. It must stay inside the embedded library: no '..' part, no absolute path and no ':'."
                },
                "type": {
                    "type": "string",
                    "description": "The library part type to register the file as: Window, Door, Object, Lamp, Room, Property, PlanSign, Label, Macro, Pict or Picture, ListScheme, Skylight or OpeningSymbol. A picture when omitted."
                }
            },
            "additionalProperties": false
        }
    },
    "FavoritesFromElementUpdate": {
        "type": "object",
        "description": "An existing Favorite, by its name, and the element whose settings it takes.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "favorite": {
                "type": "string",
                "description": "The name of the existing Favorite."
            }
        },
        "additionalProperties": false,
        "required": [
            "elementId",
            "favorite"
        ]
    },
    "FavoriteRename": {
        "type": "object",
        "description": "A Favorite to rename: its present name and the name it is to get. An absent name is the empty one, which Archicad refuses.",
        "properties": {
            "oldName": {
                "type": "string",
                "description": "The present name of the Favorite."
            },
            "newName": {
                "type": "string",
                "description": "The name the Favorite is to get."
            }
        },
        "additionalProperties": false
    },
    "GraphicOverrideRuleId": {
        "type": "object",
        "description": "The identifier of a graphic override rule.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "GraphicOverrideRuleIdArrayItem": {
        "type": "object",
        "description": "A graphic override rule identifier as a list item.",
        "properties": {
            "graphicOverrideRuleId": {
                "$ref": "#/GraphicOverrideRuleId"
            }
        },
        "additionalProperties": false,
        "required": [
            "graphicOverrideRuleId"
        ]
    },
    "GraphicOverrideCombinationIdArrayItem": {
        "type": "object",
        "description": "A graphic override combination identifier as a list item.",
        "properties": {
            "graphicOverrideCombinationId": {
                "$ref": "#/GraphicOverrideCombinationId"
            }
        },
        "additionalProperties": false,
        "required": [
            "graphicOverrideCombinationId"
        ]
    },
    "GraphicOverrideCombinationIdOrError": {
        "description": "A graphic override combination identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/GraphicOverrideCombinationIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "IFCExportTranslator": {
        "type": "object",
        "properties": {
            "name": {
                "type": "string",
                "description": "The translator's name."
            },
            "preview": {
                "type": "boolean",
                "description": "Whether this is the preview translator, the first of Archicad's list."
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "preview"
        ],
        "description": "An IFC export translator of the project."
    },
    "ElementsByIFCIds": {
        "type": "array",
        "description": "The elements of each requested IFC identifier.",
        "items": {
            "type": "object",
            "properties": {
                "ifcId": {
                    "type": "string",
                    "description": "The requested identifier, as given."
                },
                "elements": {
                    "$ref": "#/Elements"
                }
            },
            "additionalProperties": false,
            "required": [
                "ifcId",
                "elements"
            ]
        }
    },
    "ElementIFCIdsOrErrors": {
        "type": "array",
        "description": "The IFC identifiers of each element, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        },
                        "ifcId": {
                            "type": "string",
                            "description": "The element's IFC GlobalId; empty when Archicad cannot give it."
                        },
                        "externalIFCId": {
                            "type": "string",
                            "description": "The GlobalId the element came with from another model, else its own; empty when Archicad cannot give it."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId",
                        "ifcId",
                        "externalIFCId"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ElementIFCTypesOrErrors": {
        "type": "array",
        "description": "The IFC types of each element, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        },
                        "ifcType": {
                            "type": "string",
                            "description": "The IFC entity type of the element, such as IfcWall; empty when Archicad cannot give it."
                        },
                        "typeObjectIFCType": {
                            "type": "string",
                            "description": "The IFC entity type of the element's type object, such as IfcWallType; empty when Archicad cannot give it."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId",
                        "ifcType",
                        "typeObjectIFCType"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ElementIFCPropertiesOrErrors": {
        "type": "array",
        "description": "The IFC properties of each element, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        },
                        "ifcProperties": {
                            "type": "array",
                            "description": "The preview properties, then the local ones.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "propertySetName": {
                                        "type": "string",
                                        "description": "The name of the property set."
                                    },
                                    "name": {
                                        "type": "string",
                                        "description": "The name of the property."
                                    },
                                    "value": {
                                        "type": "string",
                                        "description": "The property's value as text: list and enumeration values joined with '; ', a bounded value as 'lower ... upper; set point', a table value as 'defining: defined' pairs joined with '; '."
                                    },
                                    "propertyType": {
                                        "type": "string",
                                        "description": "The kind of the property's value.",
                                        "enum": [
                                            "SingleValue",
                                            "ListValue",
                                            "BoundedValue",
                                            "EnumeratedValue",
                                            "TableValue"
                                        ]
                                    },
                                    "source": {
                                        "type": "string",
                                        "description": "preview: what the preview translator would export; local: stored on the element.",
                                        "enum": [
                                            "preview",
                                            "local"
                                        ]
                                    },
                                    "valueType": {
                                        "type": "string",
                                        "description": "The IFC type of the value, such as IfcLabel or IfcLengthMeasure; absent when Archicad names none."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "propertySetName",
                                    "name",
                                    "value",
                                    "propertyType",
                                    "source"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId",
                        "ifcProperties"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ElementIFCAttributesOrErrors": {
        "type": "array",
        "description": "The IFC attributes of each element, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        },
                        "ifcAttributes": {
                            "type": "array",
                            "description": "The attributes in Archicad's order.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "name": {
                                        "type": "string",
                                        "description": "The attribute's name."
                                    },
                                    "valueType": {
                                        "type": "string",
                                        "description": "The IFC type of the attribute's value."
                                    },
                                    "value": {
                                        "type": "string",
                                        "description": "The attribute's value; absent when it has none."
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "name",
                                    "valueType"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId",
                        "ifcAttributes"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ElementIFCClassificationReferencesOrErrors": {
        "type": "array",
        "description": "The IFC classification references of each element, or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "elementId": {
                            "$ref": "#/ElementId"
                        },
                        "ifcClassificationReferences": {
                            "type": "array",
                            "description": "The preview references, then the local ones.",
                            "items": {
                                "type": "object",
                                "properties": {
                                    "identification": {
                                        "type": "string",
                                        "description": "The reference's identification."
                                    },
                                    "name": {
                                        "type": "string",
                                        "description": "The reference's name."
                                    },
                                    "location": {
                                        "type": "string",
                                        "description": "The reference's location."
                                    },
                                    "description": {
                                        "type": "string",
                                        "description": "The reference's description."
                                    },
                                    "referencedSource": {
                                        "type": "object",
                                        "properties": {
                                            "name": {
                                                "type": "string",
                                                "description": "The classification's name."
                                            },
                                            "source": {
                                                "type": "string",
                                                "description": "The classification's source."
                                            },
                                            "edition": {
                                                "type": "string",
                                                "description": "The classification's edition."
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "name"
                                        ]
                                    },
                                    "source": {
                                        "type": "string",
                                        "description": "preview: what the preview translator would export; local: stored on the element.",
                                        "enum": [
                                            "preview",
                                            "local"
                                        ]
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "referencedSource",
                                    "source"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "elementId",
                        "ifcClassificationReferences"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "KeynoteFolderIdArrayItem": {
        "type": "object",
        "description": "A keynote folder identifier in a list.",
        "properties": {
            "keynoteFolderId": {
                "$ref": "#/KeynoteFolderId"
            }
        },
        "additionalProperties": false,
        "required": [
            "keynoteFolderId"
        ]
    },
    "KeynoteItemIdArrayItem": {
        "type": "object",
        "description": "A keynote item identifier in a list.",
        "properties": {
            "keynoteItemId": {
                "$ref": "#/KeynoteItemId"
            }
        },
        "additionalProperties": false,
        "required": [
            "keynoteItemId"
        ]
    },
    "KeynoteItemDetails": {
        "type": "object",
        "description": "A keynote item with its fields.",
        "properties": {
            "keynoteItemId": {
                "$ref": "#/KeynoteItemId"
            },
            "key": {
                "type": "string",
                "description": "The key of the keynote item."
            },
            "title": {
                "type": "string",
                "description": "The title of the keynote item."
            },
            "description": {
                "type": "string",
                "description": "The description of the keynote item."
            },
            "reference": {
                "type": "string",
                "description": "The reference of the keynote item."
            },
            "uiText": {
                "type": "string",
                "description": "The text by which Archicad shows the keynote item."
            }
        },
        "additionalProperties": false,
        "required": [
            "keynoteItemId",
            "key",
            "title",
            "description",
            "reference",
            "uiText"
        ]
    },
    "KeynoteFolderDetails": {
        "type": "object",
        "description": "A keynote folder with its fields and its content.",
        "properties": {
            "keynoteFolderId": {
                "$ref": "#/KeynoteFolderId"
            },
            "key": {
                "type": "string",
                "description": "The key of the keynote folder."
            },
            "title": {
                "type": "string",
                "description": "The title of the keynote folder."
            },
            "reference": {
                "type": "string",
                "description": "The reference of the keynote folder."
            },
            "uiText": {
                "type": "string",
                "description": "The text by which Archicad shows the keynote folder."
            },
            "subFolders": {
                "type": "array",
                "description": "The direct subfolders of the folder with their content, in order.",
                "items": {
                    "$ref": "#/KeynoteFolderDetails"
                }
            },
            "items": {
                "type": "array",
                "description": "The keynote items located directly in the folder, in order.",
                "items": {
                    "$ref": "#/KeynoteItemDetails"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "keynoteFolderId",
            "key",
            "title",
            "reference",
            "uiText",
            "subFolders",
            "items"
        ]
    },
    "KeynoteAutoTextTokens": {
        "type": "object",
        "description": "The autotext tokens of the fields of a keynote item.",
        "properties": {
            "keyToken": {
                "type": "string",
                "description": "The autotext token of the key."
            },
            "titleToken": {
                "type": "string",
                "description": "The autotext token of the title."
            },
            "descriptionToken": {
                "type": "string",
                "description": "The autotext token of the description."
            },
            "referenceToken": {
                "type": "string",
                "description": "The autotext token of the reference."
            }
        },
        "additionalProperties": false,
        "required": [
            "keyToken",
            "titleToken",
            "descriptionToken",
            "referenceToken"
        ]
    },
    "KeynoteAutoTextTokensOrError": {
        "description": "The autotext tokens of a keynote item or an error.",
        "oneOf": [
            {
                "$ref": "#/KeynoteAutoTextTokens"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "KeynoteAutoTextTokensOrErrors": {
        "type": "array",
        "description": "The autotext tokens or an error per requested keynote item, in the order of the request.",
        "items": {
            "$ref": "#/KeynoteAutoTextTokensOrError"
        }
    },
    "KeynoteFolderIdOrError": {
        "description": "A keynote folder identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/KeynoteFolderIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "KeynoteFolderIdsOrErrors": {
        "type": "array",
        "description": "One keynote folder identifier or error per input item, in the order of the input.",
        "items": {
            "$ref": "#/KeynoteFolderIdOrError"
        }
    },
    "KeynoteItemIdOrError": {
        "description": "A keynote item identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/KeynoteItemIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "KeynoteItemIdsOrErrors": {
        "type": "array",
        "description": "One keynote item identifier or error per input item, in the order of the input.",
        "items": {
            "$ref": "#/KeynoteItemIdOrError"
        }
    },
    "RevisionIssueId": {
        "type": "object",
        "description": "The identifier of a revision issue.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "RevisionIssue": {
        "type": "object",
        "description": "A revision issue.",
        "properties": {
            "revisionIssueId": {
                "$ref": "#/RevisionIssueId"
            },
            "id": {
                "type": "string",
                "description": "The ID of the revision issue."
            },
            "description": {
                "type": "string",
                "description": "The short description of the revision issue."
            },
            "issueTime": {
                "type": "string",
                "description": "The time of issuing, as Archicad writes a time."
            },
            "issuedByUser": {
                "type": "string",
                "description": "The user who issued the revision issue."
            },
            "overrideRevisionIDOfAllIncludedLayouts": {
                "type": "boolean",
                "description": "Whether the ID of the issue overrides the revision ID of all included layouts."
            },
            "createNewRevisionInAllIncludedLayouts": {
                "type": "boolean",
                "description": "Whether the issue creates a new revision in all included layouts."
            },
            "markersVisibleSinceIndex": {
                "type": "integer",
                "description": "The index of the issue from which the change markers are visible."
            },
            "isIssued": {
                "type": "boolean",
                "description": "Whether the revision issue is issued."
            },
            "documentRevisions": {
                "type": "array",
                "description": "The document revisions of the issue. Present only when it has any.",
                "items": {
                    "type": "object",
                    "properties": {
                        "revisionId": {
                            "type": "object",
                            "description": "The identifier of a document revision.",
                            "properties": {
                                "guid": {
                                    "$ref": "#/Guid"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "guid"
                            ]
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "revisionId"
                    ]
                }
            },
            "customSchemeData": {
                "type": "array",
                "description": "The values of the custom fields of the issue. Present only when it has any.",
                "items": {
                    "type": "object",
                    "properties": {
                        "customSchemeKey": {
                            "$ref": "#/Guid"
                        },
                        "customSchemeValue": {
                            "type": "string"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "customSchemeKey",
                        "customSchemeValue"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "revisionIssueId",
            "id",
            "description",
            "issueTime",
            "issuedByUser",
            "overrideRevisionIDOfAllIncludedLayouts",
            "createNewRevisionInAllIncludedLayouts",
            "markersVisibleSinceIndex",
            "isIssued"
        ]
    },
    "RevisionChange": {
        "type": "object",
        "description": "A change of revision management.",
        "properties": {
            "id": {
                "type": "string",
                "description": "The identifier of the change."
            },
            "description": {
                "type": "string",
                "description": "The description of the change."
            },
            "lastModifiedTime": {
                "type": "string",
                "description": "The time of the last modification, as Archicad writes a time."
            },
            "modifiedByUser": {
                "type": "string",
                "description": "The user who modified the change last."
            },
            "isIssued": {
                "type": "boolean",
                "description": "Whether the change is issued."
            },
            "isArchived": {
                "type": "boolean",
                "description": "Whether the change is archived."
            },
            "firstRevisionIssueId": {
                "$ref": "#/RevisionIssueId",
                "description": "The first revision issue of the change. Present only when it has one."
            },
            "customSchemeData": {
                "type": "array",
                "description": "The values of the custom fields of the change. Present only when it has any.",
                "items": {
                    "type": "object",
                    "properties": {
                        "customSchemeKey": {
                            "$ref": "#/Guid"
                        },
                        "customSchemeValue": {
                            "type": "string"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "customSchemeKey",
                        "customSchemeValue"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "id",
            "description",
            "lastModifiedTime",
            "modifiedByUser",
            "isIssued",
            "isArchived"
        ]
    },
    "DocumentRevision": {
        "type": "object",
        "description": "A document revision of a layout.",
        "properties": {
            "revisionId": {
                "type": "object",
                "description": "The identifier of the document revision.",
                "properties": {
                    "guid": {
                        "$ref": "#/Guid"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "guid"
                ]
            },
            "id": {
                "type": "string",
                "description": "The ID of the document revision."
            },
            "finalId": {
                "type": "string",
                "description": "The final ID of the document revision."
            },
            "ownerUser": {
                "type": "string",
                "description": "The Teamwork user who owns the document revision; empty when none."
            },
            "status": {
                "type": "string",
                "description": "Actual for the revision in progress, Issued for an issued one.",
                "enum": [
                    "Actual",
                    "Issued"
                ]
            },
            "changes": {
                "type": "array",
                "description": "The changes of the document revision. Present only when it has any.",
                "items": {
                    "type": "object",
                    "properties": {
                        "id": {
                            "type": "string",
                            "description": "The identifier of the change."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "id"
                    ]
                }
            },
            "layoutInfo": {
                "type": "object",
                "description": "The details of the layout of a document revision.",
                "properties": {
                    "id": {
                        "type": "string",
                        "description": "The ID of the layout."
                    },
                    "databaseId": {
                        "$ref": "#/DatabaseId"
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the layout."
                    },
                    "masterLayoutName": {
                        "type": "string",
                        "description": "The name of the master layout of the layout."
                    },
                    "width": {
                        "type": "number",
                        "description": "The width of the layout."
                    },
                    "height": {
                        "type": "number",
                        "description": "The height of the layout."
                    },
                    "subsetId": {
                        "type": "string",
                        "description": "The ID of the subset of the layout."
                    },
                    "subsetName": {
                        "type": "string",
                        "description": "The name of the subset of the layout."
                    },
                    "ownerUser": {
                        "type": "string",
                        "description": "The Teamwork user who owns the layout; empty when none."
                    },
                    "customSchemeData": {
                        "type": "array",
                        "description": "The values of the custom fields of the layout. Present only when it has any.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "customSchemeKey": {
                                    "$ref": "#/Guid"
                                },
                                "customSchemeValue": {
                                    "type": "string"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "customSchemeKey",
                                "customSchemeValue"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "id",
                    "databaseId",
                    "name",
                    "masterLayoutName",
                    "width",
                    "height",
                    "subsetId",
                    "subsetName",
                    "ownerUser"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "revisionId",
            "id",
            "finalId",
            "ownerUser",
            "status",
            "layoutInfo"
        ]
    },
    "RevisionChangesOfEntities": {
        "type": "array",
        "description": "One entry per requested layout or element, in the order of the input: its changes or an error.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "revisionChanges": {
                            "type": "array",
                            "description": "The changes.",
                            "items": {
                                "$ref": "#/RevisionChange"
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "revisionChanges"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "OverriddenValue": {
        "type": "object",
        "description": "Whether a graphic override replaces a member of an element's style, and with what: a pen, an attribute or a color, given only when it does.",
        "properties": {
            "overridden": {
                "type": "boolean",
                "description": "true: the member is overridden."
            },
            "attributeId": {
                "$ref": "#/AttributeId",
                "description": "The overriding attribute."
            },
            "penIndex": {
                "type": "integer",
                "description": "The overriding pen."
            },
            "color": {
                "$ref": "#/ColorRGB",
                "description": "The overriding color."
            }
        },
        "additionalProperties": false,
        "required": [
            "overridden"
        ]
    },
    "GraphicOverrideCriterion": {
        "type": "object",
        "description": "The criterion of a graphic override rule as a tree: one condition (a leaf such as {\"elementType\": \"Wall\"}, {\"layer\": \"Walls\"} or {\"customPropertyString\": {\"name\", \"group\", \"equals\"}}), or {\"and\": [conditions]} or {\"or\": [conditions]} of conditions, which may not themselves be 'and' or 'or'. A tree that does not restrict the element type applies to model elements (or to drawing elements when every condition tests a text pen or a font)."
    },
    "GraphicOverrideStyle": {
        "type": "object",
        "description": "What a graphic override rule forces on the elements it applies to. What a style leaves out is not overridden; an applies-to object given without its override is kept as given.",
        "properties": {
            "lineType": {
                "$ref": "#/AttributeId"
            },
            "lineMarkerTextPen": {
                "type": "integer",
                "minimum": -32768,
                "maximum": 32767,
                "description": "The pen of lines, markers and texts."
            },
            "fillType": {
                "$ref": "#/AttributeId"
            },
            "fillTypeAppliesTo": {
                "type": "object",
                "description": "The fills the fill type overrides; all of them when omitted and 'fillType' is given. A missing flag reads as false.",
                "properties": {
                    "cutFill": {
                        "type": "boolean"
                    },
                    "coverFill": {
                        "type": "boolean"
                    },
                    "draftingFill": {
                        "type": "boolean"
                    }
                },
                "additionalProperties": false
            },
            "fillForegroundPen": {
                "type": "integer",
                "minimum": -32768,
                "maximum": 32767,
                "description": "The foreground pen of fills."
            },
            "fillForegroundPenAppliesTo": {
                "type": "object",
                "description": "The fills the foreground pen overrides; all of them when omitted and 'fillForegroundPen' is given. A missing flag reads as false.",
                "properties": {
                    "cutFill": {
                        "type": "boolean"
                    },
                    "coverFill": {
                        "type": "boolean"
                    },
                    "draftingFill": {
                        "type": "boolean"
                    }
                },
                "additionalProperties": false
            },
            "fillBackgroundPen": {
                "type": "integer",
                "minimum": -32768,
                "maximum": 32767,
                "description": "The background pen of fills. Give either this or 'fillBackgroundColor'."
            },
            "fillBackgroundColor": {
                "type": "object",
                "description": "The background color of fills. Give either this or 'fillBackgroundPen'. Red, green and blue components as numbers; a missing one reads as 0.",
                "properties": {
                    "red": {
                        "type": "number"
                    },
                    "green": {
                        "type": "number"
                    },
                    "blue": {
                        "type": "number"
                    }
                },
                "additionalProperties": false
            },
            "fillBackgroundPenAppliesTo": {
                "type": "object",
                "description": "The fills the background overrides; all of them when omitted and a background pen or color is given. A missing flag reads as false.",
                "properties": {
                    "cutFill": {
                        "type": "boolean"
                    },
                    "coverFill": {
                        "type": "boolean"
                    },
                    "draftingFill": {
                        "type": "boolean"
                    }
                },
                "additionalProperties": false
            },
            "surface": {
                "$ref": "#/AttributeId"
            },
            "surfaceColor": {
                "type": "object",
                "description": "The color of the surfaces. Give either this or 'surface'. Red, green and blue components as numbers; a missing one reads as 0.",
                "properties": {
                    "red": {
                        "type": "number"
                    },
                    "green": {
                        "type": "number"
                    },
                    "blue": {
                        "type": "number"
                    }
                },
                "additionalProperties": false
            },
            "surfaceAppliesTo": {
                "type": "object",
                "description": "The surfaces the surface overrides; cut and uncut ones when omitted and 'surface' or 'surfaceColor' is given. A missing flag reads as false.",
                "properties": {
                    "cutSurface": {
                        "type": "boolean"
                    },
                    "uncutSurface": {
                        "type": "boolean"
                    }
                },
                "additionalProperties": false
            },
            "showSkinSeparators": {
                "type": "boolean",
                "description": "Show the separator lines of skins. False when omitted."
            },
            "overridePenColorAndThickness": {
                "type": "boolean",
                "description": "Override the color and thickness of pens. False when omitted."
            },
            "hiddenContours": {
                "type": "object",
                "description": "The surfaces whose contours are hidden. None when omitted; a missing flag reads as false.",
                "properties": {
                    "cutSurface": {
                        "type": "boolean"
                    },
                    "uncutSurface": {
                        "type": "boolean"
                    }
                },
                "additionalProperties": false
            },
            "overrideContours": {
                "type": "boolean",
                "description": "Recolor the contours of the overridden surfaces too. False when omitted."
            }
        },
        "additionalProperties": false
    },
    "GraphicOverrideRule": {
        "type": "object",
        "description": "A graphic override rule: its name, criterion and style, and its rule group where known.",
        "properties": {
            "graphicOverrideRuleId": {
                "$ref": "#/GraphicOverrideRuleId"
            },
            "name": {
                "type": "string",
                "description": "The name of the rule, unique within the project."
            },
            "criterionXML": {
                "type": "string",
                "description": "The criterion of the rule as Archicad's criterion XML."
            },
            "style": {
                "$ref": "#/GraphicOverrideStyle"
            },
            "ruleGroupName": {
                "type": "string",
                "description": "The name of the rule group that holds the rule."
            }
        },
        "additionalProperties": false,
        "required": [
            "graphicOverrideRuleId",
            "name",
            "criterionXML",
            "style"
        ]
    },
    "GraphicOverrideRuleOrError": {
        "description": "A graphic override rule or an error.",
        "oneOf": [
            {
                "$ref": "#/GraphicOverrideRule"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "GraphicOverrideRuleIdOrError": {
        "description": "A graphic override rule identifier or an error.",
        "oneOf": [
            {
                "$ref": "#/GraphicOverrideRuleIdArrayItem"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "Issues": {
        "type": "array",
        "description": "A list of issues.",
        "items": {
            "type": "object",
            "properties": {
                "issueId": {
                    "$ref": "#/IssueId"
                }
            },
            "additionalProperties": false,
            "required": [
                "issueId"
            ]
        }
    },
    "IssueElementType": {
        "type": "string",
        "description": "The role in which an element is attached to an issue.",
        "enum": [
            "Creation",
            "Highlight",
            "Deletion",
            "Modification"
        ]
    },
    "IssueCommentStatus": {
        "type": "string",
        "description": "The status of an issue comment.",
        "enum": [
            "Error",
            "Warning",
            "Info",
            "Unknown"
        ]
    },
    "MEPElementType": {
        "type": "string",
        "description": "The kind of an MEP element.",
        "enum": [
            "RoutingElement",
            "RigidSegment",
            "Elbow",
            "Transition",
            "Branch",
            "Terminal",
            "Accessory",
            "Equipment",
            "Fitting",
            "FlexibleSegment",
            "TakeOff",
            "ElectricalPanel",
            "ElectricalDevice"
        ]
    },
    "MEPElement": {
        "type": "object",
        "description": "An MEP element with its kind and domain.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "type": {
                "$ref": "#/MEPElementType"
            },
            "domain": {
                "type": "string",
                "description": "The domain of the element: Ventilation, Piping or CableCarrier; empty for an element of no domain.",
                "enum": [
                    "Ventilation",
                    "Piping",
                    "CableCarrier",
                    ""
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "elementId",
            "type",
            "domain"
        ]
    },
    "MEPDistributionSystem": {
        "type": "object",
        "description": "A distribution system: the MEP elements connected through their ports in one MEP system and domain.",
        "properties": {
            "domain": {
                "type": "string",
                "description": "The domain of the system; Unknown when Archicad cannot tell it.",
                "enum": [
                    "Ventilation",
                    "Piping",
                    "CableCarrier",
                    "Unknown"
                ]
            },
            "mepSystemId": {
                "type": "object",
                "description": "The MEP system attribute that serves as the category of the system.",
                "properties": {
                    "attributeId": {
                        "$ref": "#/AttributeId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "attributeId"
                ]
            },
            "elements": {
                "type": "array",
                "description": "The member elements of the system.",
                "items": {
                    "$ref": "#/ElementIdArrayItem"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "domain",
            "elements"
        ]
    },
    "DesignOptionIdArrayItem": {
        "type": "object",
        "description": "A design option identifier in a list.",
        "properties": {
            "designOptionId": {
                "$ref": "#/DesignOptionId"
            }
        },
        "additionalProperties": false,
        "required": [
            "designOptionId"
        ]
    },
    "DesignOptionSetIdArrayItem": {
        "type": "object",
        "description": "A design option set identifier in a list.",
        "properties": {
            "designOptionSetId": {
                "$ref": "#/DesignOptionSetId"
            }
        },
        "additionalProperties": false,
        "required": [
            "designOptionSetId"
        ]
    },
    "DesignOptionCombinationIdArrayItem": {
        "type": "object",
        "description": "A design option combination identifier in a list.",
        "properties": {
            "designOptionCombinationId": {
                "$ref": "#/DesignOptionCombinationId"
            }
        },
        "additionalProperties": false,
        "required": [
            "designOptionCombinationId"
        ]
    },
    "DesignOptionDetails": {
        "type": "object",
        "description": "A design option with its name, string id and the name of its set.",
        "properties": {
            "designOptionId": {
                "$ref": "#/DesignOptionId"
            },
            "name": {
                "type": "string",
                "description": "The name of the design option."
            },
            "id": {
                "type": "string",
                "description": "The string id of the design option, a text identifier beside its name."
            },
            "ownerSetName": {
                "type": "string",
                "description": "The name of the design option set that holds the design option."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether the object can be renamed, deleted or changed now (for example it is not reserved by someone else in Teamwork)."
            },
            "notEditableError": {
                "$ref": "#/Error"
            }
        },
        "additionalProperties": false,
        "required": [
            "designOptionId",
            "name",
            "id",
            "ownerSetName"
        ]
    },
    "DesignOptionCombinationDetails": {
        "type": "object",
        "description": "A design option combination with its name and its active design options.",
        "properties": {
            "designOptionCombinationId": {
                "$ref": "#/DesignOptionCombinationId"
            },
            "name": {
                "type": "string",
                "description": "The name of the design option combination."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether the object can be renamed, deleted or changed now (for example it is not reserved by someone else in Teamwork)."
            },
            "notEditableError": {
                "$ref": "#/Error"
            },
            "activeDesignOptions": {
                "type": "array",
                "description": "The design options active in the combination.",
                "items": {
                    "$ref": "#/DesignOptionIdArrayItem"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "designOptionCombinationId",
            "name",
            "isEditable",
            "activeDesignOptions"
        ]
    },
    "DesignOptionLinkType": {
        "type": "string",
        "description": "How an element is linked to design options.",
        "enum": [
            "NotExistingElement",
            "MissingDesignOption",
            "NotLinkedToAnyDesignOption",
            "LinkedToDesignOption"
        ]
    },
    "DesignOptionData": {
        "type": "object",
        "description": "The data of a new design option.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the new design option."
            },
            "id": {
                "type": "string",
                "description": "The string id of the new design option."
            },
            "ownerSetName": {
                "type": "string",
                "description": "The name of the existing design option set that receives the new design option."
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "id",
            "ownerSetName"
        ]
    },
    "DesignOptionCombinationData": {
        "type": "object",
        "description": "The data of a new design option combination.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The name of the new design option combination."
            },
            "activeDesignOptions": {
                "type": "array",
                "description": "The design options that are to be active in the new combination.",
                "items": {
                    "$ref": "#/DesignOptionIdArrayItem"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "activeDesignOptions"
        ]
    },
    "DesignOptionIdsOrErrors": {
        "type": "array",
        "description": "One design option identifier or error per input item, in the order of the input.",
        "items": {
            "oneOf": [
                {
                    "$ref": "#/DesignOptionIdArrayItem"
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "DesignOptionCombinationIdsOrErrors": {
        "type": "array",
        "description": "One design option combination identifier or error per input item, in the order of the input.",
        "items": {
            "oneOf": [
                {
                    "$ref": "#/DesignOptionCombinationIdArrayItem"
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "ElementsOfDesignOptionOrError": {
        "description": "The elements of a design option, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "designOptionId": {
                        "$ref": "#/DesignOptionId"
                    },
                    "elements": {
                        "$ref": "#/Elements"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "designOptionId",
                    "elements"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "AnalyticalLoadGroupType": {
        "type": "string",
        "description": "The type of a structural analysis load group.",
        "enum": [
            "PermanentLoad",
            "VariableLoad",
            "AccidentalLoad",
            "SeismicLoad",
            "MovingLoad",
            "TensioningLoad",
            "FireLoad"
        ]
    },
    "AnalyticalLoadGroupRelation": {
        "type": "string",
        "description": "How the load cases of a load group act together.",
        "enum": [
            "ExclusiveRelation",
            "StandardRelation",
            "TogetherRelation"
        ]
    },
    "AnalyticalLoadCaseActionType": {
        "type": "string",
        "description": "The action type of a structural analysis load case.",
        "enum": [
            "PermanentAction",
            "VariableAction",
            "AccidentalAction"
        ]
    },
    "AnalyticalLoadCaseLoadType": {
        "type": "string",
        "description": "The load type of a structural analysis load case.",
        "enum": [
            "SelfWeightLoad",
            "PrestressLoad",
            "DynamicLoad",
            "StaticLoad",
            "TemperatureLoad",
            "WindLoad",
            "SnowLoad",
            "MaintenanceLoad",
            "FireLoad",
            "MovingLoad",
            "SeismicLoad",
            "StandardLoad",
            "OthersLoad"
        ]
    },
    "AnalyticalLoadCaseDuration": {
        "type": "string",
        "description": "The duration of a structural analysis load case.",
        "enum": [
            "LongDuration",
            "MediumDuration",
            "ShortDuration",
            "InstantaneousDuration"
        ]
    },
    "AnalyticalLoadCombinationCategory": {
        "type": "string",
        "description": "The limit state category of a structural analysis load combination.",
        "enum": [
            "ULS",
            "SLS",
            "ALS",
            "ANS",
            "NotDefined"
        ]
    },
    "AnalyticalLoadCombinationNationalStandard": {
        "type": "string",
        "description": "The national standard of a structural analysis load combination.",
        "enum": [
            "ENULSSTRGEOSetB",
            "ENULSSTRGEOSetC",
            "ENAccidental1",
            "ENAccidental2",
            "ENSeismic",
            "ENSLSCharacteristic",
            "ENSLSFrequent",
            "ENSLSQuasipermanent",
            "IBCLRFDultimate",
            "IBCASDultimate",
            "IBCASDserviceability",
            "IBCASDseismic",
            "IBCLRFDseismic"
        ]
    },
    "AnalyticalLoadCombinationType": {
        "type": "string",
        "description": "How a structural analysis load combination combines its load cases.",
        "enum": [
            "Envelope",
            "Linear",
            "Nonlinear"
        ]
    },
    "AnalyticalLoadFactor": {
        "type": "object",
        "description": "A load case of a load combination with its factor and multiplier.",
        "properties": {
            "loadCaseId": {
                "$ref": "#/GuidId",
                "description": "The identifier of the load case."
            },
            "factor": {
                "type": "number",
                "description": "The factor of the load case. Absent when the load case has none."
            },
            "multiplier": {
                "type": "number",
                "description": "The multiplier of the load case."
            }
        },
        "additionalProperties": false,
        "required": [
            "loadCaseId",
            "multiplier"
        ]
    },
    "AnalyticalLoadGroup": {
        "type": "object",
        "description": "A structural analysis load group.",
        "properties": {
            "loadGroupId": {
                "$ref": "#/GuidId",
                "description": "The identifier of the load group."
            },
            "name": {
                "type": "string",
                "description": "The name of the load group."
            },
            "groupType": {
                "$ref": "#/AnalyticalLoadGroupType"
            },
            "relation": {
                "$ref": "#/AnalyticalLoadGroupRelation"
            },
            "loadType": {
                "type": "string",
                "description": "The load type of the group as free text; empty when it has none."
            }
        },
        "additionalProperties": false,
        "required": [
            "loadGroupId",
            "name",
            "loadType"
        ]
    },
    "AnalyticalLoadCase": {
        "type": "object",
        "description": "A structural analysis load case.",
        "properties": {
            "loadCaseId": {
                "$ref": "#/GuidId",
                "description": "The identifier of the load case."
            },
            "name": {
                "type": "string",
                "description": "The name of the load case."
            },
            "description": {
                "type": "string",
                "description": "The description of the load case; may be empty."
            },
            "actionType": {
                "$ref": "#/AnalyticalLoadCaseActionType"
            },
            "loadGroupId": {
                "$ref": "#/GuidId",
                "description": "The identifier of the load group the load case belongs to."
            },
            "loadType": {
                "$ref": "#/AnalyticalLoadCaseLoadType"
            },
            "duration": {
                "$ref": "#/AnalyticalLoadCaseDuration"
            }
        },
        "additionalProperties": false,
        "required": [
            "loadCaseId",
            "name",
            "description",
            "loadGroupId"
        ]
    },
    "AnalyticalLoadCombination": {
        "type": "object",
        "description": "A structural analysis load combination with its load factors.",
        "properties": {
            "loadCombinationId": {
                "$ref": "#/GuidId",
                "description": "The identifier of the load combination."
            },
            "name": {
                "type": "string",
                "description": "The name of the load combination."
            },
            "description": {
                "type": "string",
                "description": "The description of the load combination; may be empty."
            },
            "category": {
                "$ref": "#/AnalyticalLoadCombinationCategory"
            },
            "nationalStandard": {
                "$ref": "#/AnalyticalLoadCombinationNationalStandard"
            },
            "type": {
                "$ref": "#/AnalyticalLoadCombinationType"
            },
            "loadFactors": {
                "type": "array",
                "description": "The load factors of the combination in their order.",
                "items": {
                    "$ref": "#/AnalyticalLoadFactor"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "loadCombinationId",
            "name",
            "description",
            "loadFactors"
        ]
    },
    "AnalyticalModelVariation": {
        "type": "object",
        "description": "The variation of a Structural Analytical Model.",
        "properties": {
            "amVariationGuid": {
                "$ref": "#/GuidId"
            }
        },
        "additionalProperties": false,
        "required": [
            "amVariationGuid"
        ]
    },
    "AnalyticalVisibilitySettings": {
        "type": "object",
        "description": "The visibility settings of the Structural Analytical Model.",
        "properties": {
            "visibilityMode": {
                "type": "string",
                "description": "Which part of the model is shown.",
                "enum": [
                    "AnalyticalModelOnly",
                    "AnalyticalModelWithinEntireModel"
                ]
            },
            "isAnalyticalModelVisible": {
                "type": "boolean"
            },
            "areMembersTransparent": {
                "type": "boolean"
            },
            "areSymbolsTransparent": {
                "type": "boolean"
            },
            "areNodesVisible": {
                "type": "boolean"
            },
            "areReleasesVisible": {
                "type": "boolean"
            },
            "areCrossSectionsVisible": {
                "type": "boolean"
            },
            "areCoordinationProfilesVisible": {
                "type": "boolean"
            },
            "areLocalCoordSystemsVisible": {
                "type": "boolean"
            },
            "loadVisibilityMode": {
                "type": "string",
                "description": "Which loads are shown.",
                "enum": [
                    "FilterByActive",
                    "HideAll",
                    "ShowAll"
                ]
            }
        },
        "additionalProperties": false
    },
    "AnalyticalMemberType": {
        "type": "string",
        "description": "The analytical member type of an element.",
        "enum": [
            "Unknown",
            "Beam",
            "Column",
            "Roof",
            "Slab",
            "Wall"
        ]
    },
    "AnalyticalNode": {
        "type": "object",
        "description": "A node of the analytical model.",
        "properties": {
            "nodeId": {
                "type": "integer",
                "description": "The node's id in the analytical model."
            },
            "coord": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "nodeId",
            "coord"
        ]
    },
    "AnalyticalCurve": {
        "type": "object",
        "description": "A curve of the analytical model.",
        "properties": {
            "type": {
                "type": "string",
                "description": "The curve type.",
                "enum": [
                    "Line",
                    "Arc",
                    "Spline",
                    "Bezier",
                    "Ellipse"
                ]
            },
            "begNode": {
                "$ref": "#/AnalyticalNode"
            },
            "endNode": {
                "$ref": "#/AnalyticalNode"
            },
            "midCoords": {
                "type": "array",
                "description": "The middle coordinates.",
                "items": {
                    "type": "object",
                    "description": "A 3D point or vector in meters.",
                    "properties": {
                        "x": {
                            "type": "number"
                        },
                        "y": {
                            "type": "number"
                        },
                        "z": {
                            "type": "number"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "x",
                        "y",
                        "z"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "begNode",
            "endNode",
            "midCoords"
        ]
    },
    "AnalyticalExportIdMapping": {
        "type": "object",
        "description": "The export id mapping of a surface member.",
        "properties": {
            "edges": {
                "type": "object",
                "properties": {
                    "items": {
                        "type": "array",
                        "description": "The entries of the table.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "partId": {
                                    "type": "object",
                                    "description": "The internal id of a member part.",
                                    "properties": {
                                        "contourIdx": {
                                            "type": "integer"
                                        },
                                        "edgeOrVertexIdx": {
                                            "type": "integer"
                                        },
                                        "edgeFragmentIndex": {
                                            "type": "integer"
                                        }
                                    },
                                    "additionalProperties": false
                                },
                                "elemPartIds": {
                                    "type": "array",
                                    "description": "The element part ids.",
                                    "items": {
                                        "type": "object",
                                        "properties": {
                                            "memberGuid": {
                                                "$ref": "#/GuidId"
                                            },
                                            "contourIndex": {
                                                "type": "integer"
                                            },
                                            "edgeOrVertexIndex": {
                                                "type": "integer"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "memberGuid",
                                            "contourIndex",
                                            "edgeOrVertexIndex"
                                        ]
                                    }
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "partId",
                                "elemPartIds"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "items"
                ]
            },
            "vertices": {
                "type": "object",
                "properties": {
                    "items": {
                        "type": "array",
                        "description": "The entries of the table.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "partId": {
                                    "type": "object",
                                    "description": "The internal id of a member part.",
                                    "properties": {
                                        "contourIdx": {
                                            "type": "integer"
                                        },
                                        "edgeOrVertexIdx": {
                                            "type": "integer"
                                        },
                                        "edgeFragmentIndex": {
                                            "type": "integer"
                                        }
                                    },
                                    "additionalProperties": false
                                },
                                "elemPartIds": {
                                    "type": "array",
                                    "description": "The element part ids.",
                                    "items": {
                                        "type": "object",
                                        "properties": {
                                            "memberGuid": {
                                                "$ref": "#/GuidId"
                                            },
                                            "contourIndex": {
                                                "type": "integer"
                                            },
                                            "edgeOrVertexIndex": {
                                                "type": "integer"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "memberGuid",
                                            "contourIndex",
                                            "edgeOrVertexIndex"
                                        ]
                                    }
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "partId",
                                "elemPartIds"
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "items"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "edges",
            "vertices"
        ]
    },
    "AnalyticalCurveMember": {
        "type": "object",
        "description": "A curve member of the analytical model.",
        "properties": {
            "analyticalMemberType": {
                "$ref": "#/AnalyticalMemberType"
            },
            "elemGuid": {
                "$ref": "#/GuidId"
            },
            "crossSection": {
                "type": "object",
                "description": "A cross section of a curve member.",
                "properties": {
                    "crossSectionType": {
                        "type": "string",
                        "description": "The kind of the cross section.",
                        "enum": [
                            "Rectangle",
                            "Circle",
                            "Attribute",
                            "Custom"
                        ]
                    },
                    "width": {
                        "type": "number",
                        "description": "Width of the section."
                    },
                    "height": {
                        "type": "number",
                        "description": "Height of the section."
                    },
                    "veneerThickness": {
                        "type": "number",
                        "description": "Veneer thickness."
                    },
                    "profileAttrIndex": {
                        "type": "integer",
                        "description": "Index of the profile attribute."
                    },
                    "materialAttrIndices": {
                        "type": "array",
                        "description": "The material attribute indices.",
                        "items": {
                            "type": "integer"
                        }
                    },
                    "profileParameters": {
                        "type": "array",
                        "description": "The profile's parameters.",
                        "items": {
                            "type": "object",
                            "properties": {
                                "parameterId": {
                                    "$ref": "#/GuidId"
                                },
                                "value": {
                                    "type": "number"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "parameterId",
                                "value"
                            ]
                        }
                    },
                    "alignment": {
                        "type": "string",
                        "description": "Alignment of the section.",
                        "enum": [
                            "TopLeft",
                            "Top",
                            "TopRight",
                            "Left",
                            "Center",
                            "Right",
                            "BottomLeft",
                            "Bottom",
                            "BottomRight",
                            "None"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "width",
                    "height",
                    "veneerThickness",
                    "profileAttrIndex",
                    "materialAttrIndices",
                    "profileParameters"
                ]
            },
            "curve": {
                "$ref": "#/AnalyticalCurve"
            },
            "internalNodes": {
                "type": "array",
                "description": "The internal nodes.",
                "items": {
                    "$ref": "#/AnalyticalNode"
                }
            },
            "rotationAngle": {
                "type": "number"
            },
            "ey": {
                "type": "number"
            },
            "eyVector": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "ez": {
                "type": "number"
            },
            "ezVector": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "layerAttrIndex": {
                "type": "integer"
            },
            "FEMType": {
                "type": "string",
                "description": "The 1D FEM type.",
                "enum": [
                    "Standard",
                    "AxialForceOnly",
                    "CompressionOnly",
                    "TensionOnly"
                ]
            },
            "varyingSegmentList": {
                "type": "array",
                "description": "The varying segments.",
                "items": {
                    "type": "object",
                    "properties": {
                        "begProfile": {
                            "type": "object",
                            "description": "A cross section of a curve member.",
                            "properties": {
                                "crossSectionType": {
                                    "type": "string",
                                    "description": "The kind of the cross section.",
                                    "enum": [
                                        "Rectangle",
                                        "Circle",
                                        "Attribute",
                                        "Custom"
                                    ]
                                },
                                "width": {
                                    "type": "number",
                                    "description": "Width of the section."
                                },
                                "height": {
                                    "type": "number",
                                    "description": "Height of the section."
                                },
                                "veneerThickness": {
                                    "type": "number",
                                    "description": "Veneer thickness."
                                },
                                "profileAttrIndex": {
                                    "type": "integer",
                                    "description": "Index of the profile attribute."
                                },
                                "materialAttrIndices": {
                                    "type": "array",
                                    "description": "The material attribute indices.",
                                    "items": {
                                        "type": "integer"
                                    }
                                },
                                "profileParameters": {
                                    "type": "array",
                                    "description": "The profile's parameters.",
                                    "items": {
                                        "type": "object",
                                        "properties": {
                                            "parameterId": {
                                                "$ref": "#/GuidId"
                                            },
                                            "value": {
                                                "type": "number"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "parameterId",
                                            "value"
                                        ]
                                    }
                                },
                                "alignment": {
                                    "type": "string",
                                    "description": "Alignment of the section.",
                                    "enum": [
                                        "TopLeft",
                                        "Top",
                                        "TopRight",
                                        "Left",
                                        "Center",
                                        "Right",
                                        "BottomLeft",
                                        "Bottom",
                                        "BottomRight",
                                        "None"
                                    ]
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "width",
                                "height",
                                "veneerThickness",
                                "profileAttrIndex",
                                "materialAttrIndices",
                                "profileParameters"
                            ]
                        },
                        "endProfile": {
                            "type": "object",
                            "description": "A cross section of a curve member.",
                            "properties": {
                                "crossSectionType": {
                                    "type": "string",
                                    "description": "The kind of the cross section.",
                                    "enum": [
                                        "Rectangle",
                                        "Circle",
                                        "Attribute",
                                        "Custom"
                                    ]
                                },
                                "width": {
                                    "type": "number",
                                    "description": "Width of the section."
                                },
                                "height": {
                                    "type": "number",
                                    "description": "Height of the section."
                                },
                                "veneerThickness": {
                                    "type": "number",
                                    "description": "Veneer thickness."
                                },
                                "profileAttrIndex": {
                                    "type": "integer",
                                    "description": "Index of the profile attribute."
                                },
                                "materialAttrIndices": {
                                    "type": "array",
                                    "description": "The material attribute indices.",
                                    "items": {
                                        "type": "integer"
                                    }
                                },
                                "profileParameters": {
                                    "type": "array",
                                    "description": "The profile's parameters.",
                                    "items": {
                                        "type": "object",
                                        "properties": {
                                            "parameterId": {
                                                "$ref": "#/GuidId"
                                            },
                                            "value": {
                                                "type": "number"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "parameterId",
                                            "value"
                                        ]
                                    }
                                },
                                "alignment": {
                                    "type": "string",
                                    "description": "Alignment of the section.",
                                    "enum": [
                                        "TopLeft",
                                        "Top",
                                        "TopRight",
                                        "Left",
                                        "Center",
                                        "Right",
                                        "BottomLeft",
                                        "Bottom",
                                        "BottomRight",
                                        "None"
                                    ]
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "width",
                                "height",
                                "veneerThickness",
                                "profileAttrIndex",
                                "materialAttrIndices",
                                "profileParameters"
                            ]
                        },
                        "span": {
                            "type": "number"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "begProfile",
                        "span"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "elemGuid",
            "crossSection",
            "curve",
            "internalNodes",
            "rotationAngle",
            "ey",
            "eyVector",
            "ez",
            "ezVector",
            "layerAttrIndex",
            "varyingSegmentList"
        ]
    },
    "AnalyticalSurfaceMember": {
        "type": "object",
        "description": "A surface member of the analytical model.",
        "properties": {
            "analyticalMemberType": {
                "$ref": "#/AnalyticalMemberType"
            },
            "elemGuid": {
                "$ref": "#/GuidId"
            },
            "surface": {
                "type": "object",
                "properties": {
                    "surfaceType": {
                        "type": "string",
                        "description": "Which of the two surfaces describes the member.",
                        "enum": [
                            "Plane",
                            "Cylinder"
                        ]
                    },
                    "planeSurface": {
                        "type": "object",
                        "properties": {
                            "basePoint": {
                                "type": "object",
                                "description": "A 3D point or vector in meters.",
                                "properties": {
                                    "x": {
                                        "type": "number"
                                    },
                                    "y": {
                                        "type": "number"
                                    },
                                    "z": {
                                        "type": "number"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "x",
                                    "y",
                                    "z"
                                ]
                            },
                            "normalVector": {
                                "type": "object",
                                "description": "A 3D point or vector in meters.",
                                "properties": {
                                    "x": {
                                        "type": "number"
                                    },
                                    "y": {
                                        "type": "number"
                                    },
                                    "z": {
                                        "type": "number"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "x",
                                    "y",
                                    "z"
                                ]
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "basePoint",
                            "normalVector"
                        ]
                    },
                    "cylinderSurface": {
                        "type": "object",
                        "properties": {
                            "basePoint": {
                                "type": "object",
                                "description": "A 3D point or vector in meters.",
                                "properties": {
                                    "x": {
                                        "type": "number"
                                    },
                                    "y": {
                                        "type": "number"
                                    },
                                    "z": {
                                        "type": "number"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "x",
                                    "y",
                                    "z"
                                ]
                            },
                            "axisDirection": {
                                "type": "object",
                                "description": "A 3D point or vector in meters.",
                                "properties": {
                                    "x": {
                                        "type": "number"
                                    },
                                    "y": {
                                        "type": "number"
                                    },
                                    "z": {
                                        "type": "number"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "x",
                                    "y",
                                    "z"
                                ]
                            },
                            "referenceRay": {
                                "type": "object",
                                "description": "A 3D point or vector in meters.",
                                "properties": {
                                    "x": {
                                        "type": "number"
                                    },
                                    "y": {
                                        "type": "number"
                                    },
                                    "z": {
                                        "type": "number"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "x",
                                    "y",
                                    "z"
                                ]
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "basePoint",
                            "axisDirection",
                            "referenceRay"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "planeSurface",
                    "cylinderSurface"
                ]
            },
            "contour": {
                "type": "array",
                "description": "The outline.",
                "items": {
                    "$ref": "#/AnalyticalCurve"
                }
            },
            "holeContours": {
                "type": "array",
                "description": "The holes.",
                "items": {
                    "type": "object",
                    "properties": {
                        "contour": {
                            "type": "array",
                            "description": "The outline of the hole.",
                            "items": {
                                "$ref": "#/AnalyticalCurve"
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "contour"
                    ]
                }
            },
            "internalNodes": {
                "type": "array",
                "description": "The internal nodes.",
                "items": {
                    "$ref": "#/AnalyticalNode"
                }
            },
            "thickness": {
                "type": "number"
            },
            "lcsXVector": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "ez": {
                "type": "number"
            },
            "ezVector": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "materialAttrIndex": {
                "type": "integer"
            },
            "layerAttrIndex": {
                "type": "integer"
            },
            "FEMType": {
                "type": "string",
                "description": "The 2D FEM type.",
                "enum": [
                    "Plate",
                    "Wall",
                    "Shell"
                ]
            },
            "groupId": {
                "$ref": "#/GuidId"
            }
        },
        "additionalProperties": false,
        "required": [
            "elemGuid",
            "surface",
            "contour",
            "holeContours",
            "internalNodes",
            "thickness",
            "lcsXVector",
            "ez",
            "ezVector",
            "materialAttrIndex",
            "layerAttrIndex",
            "groupId"
        ]
    },
    "AnalyticalMemberConnections": {
        "type": "array",
        "description": "The members connected to the member.",
        "items": {
            "$ref": "#/GuidId"
        }
    },
    "AnalyticalMemberPartRef": {
        "type": "object",
        "description": "One part of an analytical member.",
        "properties": {
            "elemGuid": {
                "$ref": "#/GuidId"
            },
            "partRefType": {
                "type": "string",
                "description": "The kind of member part.",
                "enum": [
                    "BegVertex",
                    "EndVertex",
                    "CustomVertex",
                    "Edge",
                    "RatioEdge",
                    "Surface",
                    "CustomSurface",
                    "CustomEdge"
                ]
            },
            "partId": {
                "type": "object",
                "description": "The internal id of a member part.",
                "properties": {
                    "contourIdx": {
                        "type": "integer"
                    },
                    "edgeOrVertexIdx": {
                        "type": "integer"
                    },
                    "edgeFragmentIndex": {
                        "type": "integer"
                    }
                },
                "additionalProperties": false
            },
            "customVertexData": {
                "type": "object",
                "properties": {
                    "customVertexCoord": {
                        "type": "object",
                        "description": "A 3D point or vector in meters.",
                        "properties": {
                            "x": {
                                "type": "number"
                            },
                            "y": {
                                "type": "number"
                            },
                            "z": {
                                "type": "number"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "x",
                            "y",
                            "z"
                        ]
                    }
                },
                "additionalProperties": false
            },
            "ratioEdgeData": {
                "type": "object",
                "properties": {
                    "ratioStart": {
                        "type": "number"
                    },
                    "ratioEnd": {
                        "type": "number"
                    }
                },
                "additionalProperties": false
            }
        },
        "additionalProperties": false,
        "required": [
            "elemGuid",
            "partRefType"
        ]
    },
    "AnalyticalCoordinateSystem": {
        "type": "object",
        "description": "A local coordinate system: its x and y axes.",
        "properties": {
            "xVector": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "yVector": {
                "type": "object",
                "description": "A 3D point or vector in meters.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "xVector",
            "yVector"
        ]
    },
    "AnalyticalRelease": {
        "type": "object",
        "description": "The release of an analytical member.",
        "properties": {
            "guid": {
                "$ref": "#/GuidId"
            },
            "releaseDescriptions": {
                "type": "array",
                "description": "The release descriptions.",
                "items": {
                    "type": "object",
                    "properties": {
                        "ux": {
                            "type": "string",
                            "description": "The rigidity of the component.",
                            "enum": [
                                "Free",
                                "Rigid",
                                "Custom",
                                "RigidCompressionOnly",
                                "RigidTensionOnly",
                                "CustomCompressionOnly",
                                "CustomTensionOnly"
                            ]
                        },
                        "uy": {
                            "type": "string",
                            "description": "The rigidity of the component.",
                            "enum": [
                                "Free",
                                "Rigid",
                                "Custom",
                                "RigidCompressionOnly",
                                "RigidTensionOnly",
                                "CustomCompressionOnly",
                                "CustomTensionOnly"
                            ]
                        },
                        "uz": {
                            "type": "string",
                            "description": "The rigidity of the component.",
                            "enum": [
                                "Free",
                                "Rigid",
                                "Custom",
                                "RigidCompressionOnly",
                                "RigidTensionOnly",
                                "CustomCompressionOnly",
                                "CustomTensionOnly"
                            ]
                        },
                        "fix": {
                            "type": "string",
                            "description": "The rigidity of the component.",
                            "enum": [
                                "Free",
                                "Rigid",
                                "Custom",
                                "RigidCompressionOnly",
                                "RigidTensionOnly",
                                "CustomCompressionOnly",
                                "CustomTensionOnly"
                            ]
                        },
                        "fiy": {
                            "type": "string",
                            "description": "The rigidity of the component.",
                            "enum": [
                                "Free",
                                "Rigid",
                                "Custom",
                                "RigidCompressionOnly",
                                "RigidTensionOnly",
                                "CustomCompressionOnly",
                                "CustomTensionOnly"
                            ]
                        },
                        "fiz": {
                            "type": "string",
                            "description": "The rigidity of the component.",
                            "enum": [
                                "Free",
                                "Rigid",
                                "Custom",
                                "RigidCompressionOnly",
                                "RigidTensionOnly",
                                "CustomCompressionOnly",
                                "CustomTensionOnly"
                            ]
                        },
                        "stiffnessX": {
                            "type": "number"
                        },
                        "stiffnessY": {
                            "type": "number"
                        },
                        "stiffnessZ": {
                            "type": "number"
                        },
                        "stiffnessFix": {
                            "type": "number"
                        },
                        "stiffnessFiy": {
                            "type": "number"
                        },
                        "stiffnessFiz": {
                            "type": "number"
                        },
                        "amPartRef": {
                            "$ref": "#/AnalyticalMemberPartRef"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "ux",
                        "uy",
                        "uz",
                        "fix",
                        "fiy",
                        "fiz",
                        "amPartRef"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "guid"
        ]
    },
    "MEPCrossSectionShape": {
        "type": "string",
        "description": "The shape of a cross section or a port.",
        "enum": [
            "Rectangular",
            "Circular",
            "Oval",
            "UShape"
        ]
    },
    "MEPComponentType": {
        "type": "string",
        "description": "The kind of a placed MEP component.",
        "enum": [
            "Terminal",
            "Accessory",
            "Equipment",
            "Fitting"
        ]
    },
    "MEPOrientation": {
        "type": "object",
        "description": "The orientation of an MEP element: its direction vector and the rotation vector about it.",
        "properties": {
            "direction": {
                "$ref": "#/Coordinate3D",
                "description": "The direction vector; (1, 0, 0) when missing."
            },
            "rotation": {
                "$ref": "#/Coordinate3D",
                "description": "The rotation vector; (0, 1, 0) when missing."
            }
        },
        "additionalProperties": false
    },
    "MEPConnectionStyle": {
        "type": "string",
        "description": "The connection style of MEP segments and ports.",
        "enum": [
            "SimpleBody",
            "Flanged",
            "Welded"
        ]
    },
    "MEPFlowDirection": {
        "type": "string",
        "description": "The flow direction of a piping or ventilation port.",
        "enum": [
            "FlowNotDefined",
            "FlowIn",
            "FlowOut"
        ]
    },
    "MEPCutPlanePosition": {
        "type": "string",
        "description": "Where the cut plane of an MEP route lies on the floor plan.",
        "enum": [
            "AtUpperDisplayLimit",
            "ByViewSettings"
        ]
    },
    "MEPFloorPlanDisplayOption": {
        "type": "string",
        "description": "How an MEP route shows on the floor plan.",
        "enum": [
            "Projected",
            "ProjectedWithOverhead",
            "Symbolic",
            "ByMVO"
        ]
    },
    "MEPShowProjection": {
        "type": "string",
        "description": "How far an MEP route's projection shows on the floor plan.",
        "enum": [
            "ToFloorPlanRange",
            "ToAbsoluteDisplayLimit",
            "EntireElement"
        ]
    },
    "MEPOnStoryVisibility": {
        "type": "string",
        "description": "The stories an MEP route shows on.",
        "enum": [
            "AllRelevantStories",
            "HomeStoryOnly"
        ]
    },
    "MEPConnectionResultsOrErrors": {
        "type": "array",
        "description": "The result of each connection, or its error, in the order of the input. The message of a connection Archicad refuses ends with Archicad's reason, such as which of place, direction, shape and size keeps the ports apart.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "description": "What the connection changed; a field is present only when Archicad reports it.",
                    "properties": {
                        "deletedRoutingElementId": {
                            "$ref": "#/ElementId"
                        },
                        "splitRoutingElementId": {
                            "$ref": "#/ElementId"
                        },
                        "createdBranchId": {
                            "$ref": "#/ElementId"
                        }
                    },
                    "additionalProperties": false
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "MEPPreferredTransitionPlacement": {
        "type": "string",
        "description": "On which side of a routing node a transition is placed.",
        "enum": [
            "SmallToLarge",
            "LargeToSmall"
        ]
    },
    "MEPRoutingElementDetailsOrErrors": {
        "type": "array",
        "description": "The details of the given routing elements in the order of the input, or an error for an element that is not a routing element.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "description": "The details of a routing element.",
                    "properties": {
                        "domain": {
                            "type": "string",
                            "description": "The domain; Unknown when Archicad cannot tell it.",
                            "enum": [
                                "Ventilation",
                                "Piping",
                                "CableCarrier",
                                "Unknown"
                            ]
                        },
                        "mepSystemId": {
                            "type": "object",
                            "description": "The MEP system attribute.",
                            "properties": {
                                "attributeId": {
                                    "$ref": "#/AttributeId"
                                }
                            },
                            "additionalProperties": false,
                            "required": [
                                "attributeId"
                            ]
                        },
                        "offsetFromHomeStory": {
                            "type": "number",
                            "description": "The offset from the home story."
                        },
                        "branchPreferenceTableId": {
                            "type": "string",
                            "description": "The guid of the branch preference table."
                        },
                        "logicallyConnectedPortIdAtRouteBegin": {
                            "type": "string",
                            "description": "The guid of the port the route's beginning is connected to."
                        },
                        "logicallyConnectedPortIdAtRouteEnd": {
                            "type": "string",
                            "description": "The guid of the port the route's end is connected to."
                        },
                        "cutPlanePosition": {
                            "$ref": "#/MEPCutPlanePosition"
                        },
                        "floorPlanDisplayOption": {
                            "$ref": "#/MEPFloorPlanDisplayOption"
                        },
                        "showProjection": {
                            "$ref": "#/MEPShowProjection"
                        },
                        "onStoryVisibility": {
                            "$ref": "#/MEPOnStoryVisibility"
                        },
                        "polyline": {
                            "type": "array",
                            "description": "The points of the route, in order.",
                            "items": {
                                "$ref": "#/Coordinate3D"
                            }
                        },
                        "segments": {
                            "type": "array",
                            "description": "The routing segments, in route order.",
                            "items": {
                                "type": "object",
                                "description": "A routing segment of the route, between two of its nodes.",
                                "properties": {
                                    "elementId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "routingElementId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "crossSectionWidth": {
                                        "type": "number",
                                        "description": "The width of the cross section."
                                    },
                                    "crossSectionHeight": {
                                        "type": "number",
                                        "description": "The height of the cross section."
                                    },
                                    "crossSectionShape": {
                                        "description": "The shape; Unknown for a shape outside the known ones.",
                                        "anyOf": [
                                            {
                                                "$ref": "#/MEPCrossSectionShape"
                                            },
                                            {
                                                "type": "string",
                                                "enum": [
                                                    "Unknown"
                                                ]
                                            }
                                        ]
                                    },
                                    "crossSectionReferenceId": {
                                        "type": "integer",
                                        "description": "The reference id of the preference table row the size comes from."
                                    },
                                    "preferenceTableId": {
                                        "type": "string",
                                        "description": "The guid of the segment's preference table."
                                    },
                                    "beginNodeId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "endNodeId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "anchor": {
                                        "type": "string",
                                        "description": "The anchor of the cross section.",
                                        "enum": [
                                            "TopLeft",
                                            "TopCenter",
                                            "TopRight",
                                            "MiddleLeft",
                                            "Center",
                                            "MiddleRight",
                                            "BottomLeft",
                                            "BottomCenter",
                                            "BottomRight"
                                        ]
                                    },
                                    "referenceLineOffsetX": {
                                        "type": "number",
                                        "description": "The horizontal offset of the reference line."
                                    },
                                    "referenceLineOffsetY": {
                                        "type": "number",
                                        "description": "The vertical offset of the reference line."
                                    },
                                    "wallThickness": {
                                        "type": "number",
                                        "description": "The wall thickness."
                                    },
                                    "flangeSize": {
                                        "type": "number",
                                        "description": "The flange size, when the segment has a flange."
                                    },
                                    "connectionStyle": {
                                        "type": "string",
                                        "description": "How the element connects at its ends.",
                                        "enum": [
                                            "SimpleBody",
                                            "Flanged",
                                            "Welded"
                                        ]
                                    },
                                    "rigidSegments": {
                                        "type": "array",
                                        "description": "The rigid segments of the routing segment.",
                                        "items": {
                                            "$ref": "#/ElementIdArrayItem"
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "elementId",
                                    "routingElementId",
                                    "crossSectionWidth",
                                    "crossSectionHeight",
                                    "crossSectionShape",
                                    "preferenceTableId",
                                    "beginNodeId",
                                    "endNodeId",
                                    "anchor",
                                    "referenceLineOffsetX",
                                    "referenceLineOffsetY",
                                    "wallThickness",
                                    "rigidSegments"
                                ]
                            }
                        },
                        "nodes": {
                            "type": "array",
                            "description": "The routing nodes, in route order.",
                            "items": {
                                "type": "object",
                                "description": "A routing node of the route.",
                                "properties": {
                                    "elementId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "routingElementId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "position": {
                                        "$ref": "#/Coordinate3D"
                                    },
                                    "incomingSegmentId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "outgoingSegmentId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "preferredTransitionPlacement": {
                                        "$ref": "#/MEPPreferredTransitionPlacement"
                                    },
                                    "elbows": {
                                        "type": "array",
                                        "description": "The elbows at the node.",
                                        "items": {
                                            "$ref": "#/ElementIdArrayItem"
                                        }
                                    },
                                    "transitions": {
                                        "type": "array",
                                        "description": "The transitions at the node.",
                                        "items": {
                                            "$ref": "#/ElementIdArrayItem"
                                        }
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "elementId",
                                    "routingElementId",
                                    "position",
                                    "elbows",
                                    "transitions"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "domain",
                        "mepSystemId",
                        "offsetFromHomeStory",
                        "polyline",
                        "segments",
                        "nodes"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "MEPElementPortsOrErrors": {
        "type": "array",
        "description": "The ports of the given MEP elements in the order of the input, or an error for an element that is not an MEP element.",
        "items": {
            "oneOf": [
                {
                    "type": "object",
                    "properties": {
                        "ports": {
                            "type": "array",
                            "description": "The ports of the element.",
                            "items": {
                                "type": "object",
                                "description": "A port of an MEP element.",
                                "properties": {
                                    "portId": {
                                        "type": "string",
                                        "description": "The guid of the port."
                                    },
                                    "mepElementId": {
                                        "$ref": "#/ElementId"
                                    },
                                    "name": {
                                        "type": "string",
                                        "description": "The name of the port."
                                    },
                                    "position": {
                                        "$ref": "#/Coordinate3D"
                                    },
                                    "direction": {
                                        "$ref": "#/Coordinate3D"
                                    },
                                    "shape": {
                                        "description": "The shape; Unknown for a shape outside the known ones.",
                                        "anyOf": [
                                            {
                                                "$ref": "#/MEPCrossSectionShape"
                                            },
                                            {
                                                "type": "string",
                                                "enum": [
                                                    "Unknown"
                                                ]
                                            }
                                        ]
                                    },
                                    "width": {
                                        "type": "number",
                                        "description": "The width of the port."
                                    },
                                    "height": {
                                        "type": "number",
                                        "description": "The height of the port."
                                    },
                                    "domain": {
                                        "type": "string",
                                        "description": "The domain; Unknown when Archicad cannot tell it.",
                                        "enum": [
                                            "Ventilation",
                                            "Piping",
                                            "CableCarrier",
                                            "Unknown"
                                        ]
                                    },
                                    "mepSystemId": {
                                        "type": "object",
                                        "description": "The MEP system attribute.",
                                        "properties": {
                                            "attributeId": {
                                                "$ref": "#/AttributeId"
                                            }
                                        },
                                        "additionalProperties": false,
                                        "required": [
                                            "attributeId"
                                        ]
                                    },
                                    "isPhysicallyConnected": {
                                        "type": "boolean",
                                        "description": "Whether another port is connected to this one."
                                    },
                                    "connectionStyle": {
                                        "type": "string",
                                        "description": "How the element connects at its ends.",
                                        "enum": [
                                            "SimpleBody",
                                            "Flanged",
                                            "Welded"
                                        ]
                                    },
                                    "flowDirection": {
                                        "type": "string",
                                        "description": "The flow direction of a ventilation or piping port.",
                                        "enum": [
                                            "FlowNotDefined",
                                            "FlowIn",
                                            "FlowOut"
                                        ]
                                    },
                                    "nominalSize": {
                                        "type": "string",
                                        "description": "The nominal size of a piping port."
                                    },
                                    "outerDiameter": {
                                        "type": "number",
                                        "description": "The outer diameter of a piping port."
                                    },
                                    "wallThickness": {
                                        "type": "number",
                                        "description": "The wall thickness of a ventilation or piping port."
                                    },
                                    "flangeSize": {
                                        "type": "number",
                                        "description": "The flange size of a ventilation or piping port, when it has a flange."
                                    },
                                    "connectedPortId": {
                                        "type": "string",
                                        "description": "The guid of the connected port."
                                    },
                                    "connectedElementId": {
                                        "$ref": "#/ElementId"
                                    }
                                },
                                "additionalProperties": false,
                                "required": [
                                    "portId",
                                    "mepElementId",
                                    "name",
                                    "position",
                                    "direction",
                                    "shape",
                                    "width",
                                    "height",
                                    "domain",
                                    "mepSystemId",
                                    "isPhysicallyConnected"
                                ]
                            }
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "ports"
                    ]
                },
                {
                    "$ref": "#/ErrorItem"
                }
            ]
        }
    },
    "LibPartUnId": {
        "type": "object",
        "description": "The identifier of a library part by its object id.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            }
        },
        "required": [
            "guid"
        ],
        "additionalProperties": false
    },
    "ElectricalLoads": {
        "type": "object",
        "description": "A load in total and per phase A, B and C.",
        "properties": {
            "total": {
                "type": "number"
            },
            "phaseA": {
                "type": "number"
            },
            "phaseB": {
                "type": "number"
            },
            "phaseC": {
                "type": "number"
            }
        },
        "required": [
            "total",
            "phaseA",
            "phaseB",
            "phaseC"
        ],
        "additionalProperties": false
    },
    "ElectricalPanelDetails": {
        "type": "object",
        "description": "The details of an electrical panel.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "panelName": {
                "type": "string"
            },
            "circuitNamePrefix": {
                "type": "string"
            },
            "circuitIdStyle": {
                "type": "integer"
            },
            "circuits": {
                "type": "array",
                "items": {
                    "$ref": "#/ElementIdArrayItem"
                },
                "description": "The circuits of the panel, in Archicad's order."
            },
            "parentCircuitId": {
                "$ref": "#/ElementId",
                "description": "The circuit that feeds the panel; only for a sub-panel."
            },
            "anchorPoint": {
                "$ref": "#/Coordinate3D"
            },
            "orientation": {
                "$ref": "#/MEPOrientation"
            },
            "rotation": {
                "type": "number"
            },
            "isReflected": {
                "type": "boolean"
            },
            "libraryPartId": {
                "$ref": "#/LibPartUnId"
            },
            "xSize": {
                "type": "number"
            },
            "ySize": {
                "type": "number"
            },
            "connectedLoad": {
                "$ref": "#/ElectricalLoads"
            },
            "demandLoad": {
                "$ref": "#/ElectricalLoads"
            }
        },
        "required": [
            "elementId",
            "panelName",
            "circuitNamePrefix",
            "circuitIdStyle",
            "circuits",
            "anchorPoint",
            "orientation",
            "rotation",
            "isReflected",
            "libraryPartId",
            "xSize",
            "ySize",
            "connectedLoad",
            "demandLoad"
        ],
        "additionalProperties": false
    },
    "ElectricalPanelDetailsOrError": {
        "description": "The details of an electrical panel or an error.",
        "oneOf": [
            {
                "$ref": "#/ElectricalPanelDetails"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElectricalDeviceDetails": {
        "type": "object",
        "description": "The details of an electrical device.",
        "properties": {
            "elementId": {
                "$ref": "#/ElementId"
            },
            "parentCircuitId": {
                "$ref": "#/ElementId",
                "description": "The circuit that feeds the device; only when it is connected."
            },
            "anchorPoint": {
                "$ref": "#/Coordinate3D"
            },
            "orientation": {
                "$ref": "#/MEPOrientation"
            },
            "rotation": {
                "type": "number"
            },
            "isReflected": {
                "type": "boolean"
            },
            "libraryPartId": {
                "$ref": "#/LibPartUnId"
            },
            "xSize": {
                "type": "number"
            },
            "ySize": {
                "type": "number"
            },
            "apparentPower": {
                "type": "number",
                "description": "The apparent power in VA."
            },
            "isApparentPowerEnabled": {
                "type": "boolean"
            },
            "loadClassificationName": {
                "type": "string"
            },
            "demandLoad": {
                "type": "number"
            },
            "connectedElements": {
                "type": "array",
                "items": {
                    "$ref": "#/ElementIdArrayItem"
                },
                "description": "The MEP elements directly connected to the device."
            }
        },
        "required": [
            "elementId",
            "anchorPoint",
            "orientation",
            "rotation",
            "isReflected",
            "libraryPartId",
            "xSize",
            "ySize",
            "apparentPower",
            "isApparentPowerEnabled",
            "loadClassificationName",
            "demandLoad",
            "connectedElements"
        ],
        "additionalProperties": false
    },
    "ElectricalDeviceDetailsOrError": {
        "description": "The details of an electrical device or an error.",
        "oneOf": [
            {
                "$ref": "#/ElectricalDeviceDetails"
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "ElectricalCircuitDetailsOrError": {
        "description": "The details of an electrical circuit, or an error.",
        "oneOf": [
            {
                "type": "object",
                "description": "The details of an electrical circuit.",
                "properties": {
                    "elementId": {
                        "$ref": "#/ElementId",
                        "description": "The identifier of the circuit."
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the circuit with the owner panel's prefix, as Archicad forms it."
                    },
                    "description": {
                        "type": "string",
                        "description": "The description of the circuit."
                    },
                    "ownerPanelId": {
                        "$ref": "#/ElementId",
                        "description": "The electrical panel that owns the circuit."
                    },
                    "childDevices": {
                        "type": "array",
                        "items": {
                            "$ref": "#/ElementIdArrayItem"
                        },
                        "description": "The electrical devices connected to the circuit."
                    },
                    "childPanels": {
                        "type": "array",
                        "items": {
                            "$ref": "#/ElementIdArrayItem"
                        },
                        "description": "The electrical panels connected to the circuit as sub-panels."
                    },
                    "voltage": {
                        "type": "number",
                        "description": "The voltage of the circuit."
                    },
                    "phases": {
                        "type": "string",
                        "description": "Archicad's text of the used phases."
                    },
                    "isPhaseAUsed": {
                        "type": "boolean",
                        "description": "Whether the circuit uses phase A."
                    },
                    "isPhaseBUsed": {
                        "type": "boolean",
                        "description": "Whether the circuit uses phase B."
                    },
                    "isPhaseCUsed": {
                        "type": "boolean",
                        "description": "Whether the circuit uses phase C."
                    },
                    "wiringTypeName": {
                        "type": "string",
                        "description": "The wiring type of the circuit; empty for none."
                    },
                    "connectedLoad": {
                        "$ref": "#/ElectricalLoads",
                        "description": "The connected load of the circuit, in total and per phase."
                    },
                    "demandLoad": {
                        "$ref": "#/ElectricalLoads",
                        "description": "The demand load of the circuit, in total and per phase."
                    },
                    "voltageDrop": {
                        "type": "number",
                        "description": "The voltage drop along the circuit's cable run."
                    },
                    "estimatedCableLength": {
                        "type": "number",
                        "description": "The estimated length of the circuit's cable."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "elementId",
                    "name",
                    "description",
                    "ownerPanelId",
                    "childDevices",
                    "childPanels",
                    "voltage",
                    "phases",
                    "isPhaseAUsed",
                    "isPhaseBUsed",
                    "isPhaseCUsed",
                    "wiringTypeName",
                    "connectedLoad",
                    "demandLoad",
                    "voltageDrop",
                    "estimatedCableLength"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "MEPSystemGroupIdOrError": {
        "description": "The id of a system group, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "systemGroupId": {
                        "$ref": "#/MEPSystemGroupId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "systemGroupId"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "MEPPhysicalSystemIdOrError": {
        "description": "The id of a physical system, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "physicalSystemId": {
                        "$ref": "#/MEPPhysicalSystemId"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "physicalSystemId"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "MEPSystemGroupDetailsOrError": {
        "description": "A system group with its physical systems, or an error.",
        "oneOf": [
            {
                "type": "object",
                "properties": {
                    "systemGroupId": {
                        "$ref": "#/MEPSystemGroupId"
                    },
                    "name": {
                        "type": "string",
                        "description": "The name of the system group."
                    },
                    "isEditable": {
                        "type": "boolean",
                        "description": "Whether the system group can be changed."
                    },
                    "physicalSystems": {
                        "type": "array",
                        "description": "The physical systems of the group, in its order.",
                        "items": {
                            "oneOf": [
                                {
                                    "type": "object",
                                    "description": "A physical system.",
                                    "properties": {
                                        "physicalSystemId": {
                                            "$ref": "#/MEPPhysicalSystemId"
                                        },
                                        "name": {
                                            "type": "string",
                                            "description": "The name of the physical system."
                                        },
                                        "isEditable": {
                                            "type": "boolean",
                                            "description": "Whether the physical system can be changed."
                                        },
                                        "rootElementId": {
                                            "$ref": "#/ElementId",
                                            "description": "The MEP element the system starts from; absent when it has none."
                                        },
                                        "mepSystemId": {
                                            "$ref": "#/AttributeId",
                                            "description": "The MEP system attribute used as the category; absent when it has none."
                                        }
                                    },
                                    "additionalProperties": false,
                                    "required": [
                                        "physicalSystemId",
                                        "name",
                                        "isEditable"
                                    ]
                                },
                                {
                                    "$ref": "#/ErrorItem"
                                }
                            ]
                        }
                    }
                },
                "additionalProperties": false,
                "required": [
                    "systemGroupId",
                    "name",
                    "isEditable",
                    "physicalSystems"
                ]
            },
            {
                "$ref": "#/ErrorItem"
            }
        ]
    },
    "MEPPreferenceTableDomain": {
        "type": "string",
        "description": "The MEP domain of preference tables.",
        "enum": [
            "Ventilation",
            "Piping",
            "CableCarrier"
        ]
    },
    "MEPPreferenceTableType": {
        "type": "string",
        "description": "The kind of a preference table container.",
        "enum": [
            "Segment",
            "Elbow",
            "Branch",
            "Transition"
        ]
    },
    "MEPPreferenceTable": {
        "type": "object",
        "description": "A circular segment preference table (pipe or circular duct).",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            },
            "name": {
                "type": "string",
                "description": "The table's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the table be changed."
            },
            "useIndividualSegmentLengths": {
                "type": "boolean",
                "description": "Whether the segments use individual segmentation lengths."
            },
            "minimumSegmentationLength": {
                "type": "number",
                "description": "The minimum segmentation length in meters."
            },
            "maximumSegmentationLength": {
                "type": "number",
                "description": "The maximum segmentation length in meters."
            },
            "rows": {
                "type": "array",
                "description": "The rows whose values could be read, in index order.",
                "items": {
                    "type": "object",
                    "description": "A row of the table.",
                    "properties": {
                        "index": {
                            "type": "integer",
                            "description": "The row's index in the table, from 0.",
                            "minimum": 0
                        },
                        "referenceId": {
                            "type": "integer",
                            "description": "The reference id of the row's size.",
                            "minimum": 0
                        },
                        "diameter": {
                            "type": "number",
                            "description": "The diameter in meters."
                        },
                        "wallThickness": {
                            "type": "number",
                            "description": "The wall thickness in meters."
                        },
                        "description": {
                            "type": "string",
                            "description": "The row's description."
                        },
                        "isValid": {
                            "type": "boolean",
                            "description": "Whether Archicad finds the row valid."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "index",
                        "referenceId",
                        "diameter"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "guid",
            "name",
            "isEditable",
            "useIndividualSegmentLengths",
            "minimumSegmentationLength",
            "maximumSegmentationLength",
            "rows"
        ]
    },
    "MEPValuePreferenceTable": {
        "type": "object",
        "description": "A rectangular duct or cable carrier segment preference table.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            },
            "name": {
                "type": "string",
                "description": "The table's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the table be changed."
            },
            "useIndividualSegmentLengths": {
                "type": "boolean",
                "description": "Whether the segments use individual segmentation lengths."
            },
            "minimumSegmentationLength": {
                "type": "number",
                "description": "The minimum segmentation length in meters."
            },
            "maximumSegmentationLength": {
                "type": "number",
                "description": "The maximum segmentation length in meters."
            },
            "rows": {
                "type": "array",
                "description": "The rows whose values could be read, in index order.",
                "items": {
                    "type": "object",
                    "description": "A row of the table.",
                    "properties": {
                        "index": {
                            "type": "integer",
                            "description": "The row's index in the table, from 0.",
                            "minimum": 0
                        },
                        "value": {
                            "type": "number",
                            "description": "The size in meters."
                        },
                        "description": {
                            "type": "string",
                            "description": "The row's description."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "index",
                        "value"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "guid",
            "name",
            "isEditable",
            "useIndividualSegmentLengths",
            "minimumSegmentationLength",
            "maximumSegmentationLength",
            "rows"
        ]
    },
    "MEPElbowPreferenceTable": {
        "type": "object",
        "description": "An elbow preference table.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            },
            "name": {
                "type": "string",
                "description": "The table's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the table be changed."
            },
            "rows": {
                "type": "array",
                "description": "The rows whose values could be read, in index order.",
                "items": {
                    "type": "object",
                    "description": "A row of the table.",
                    "properties": {
                        "index": {
                            "type": "integer",
                            "description": "The row's index in the table, from 0.",
                            "minimum": 0
                        },
                        "referenceId": {
                            "type": "integer",
                            "description": "The reference id of the elbow's size.",
                            "minimum": 0
                        },
                        "angle": {
                            "type": "number",
                            "description": "The elbow's angle, as Archicad gives it."
                        },
                        "diameter": {
                            "type": "number",
                            "description": "The diameter in meters."
                        },
                        "radius": {
                            "type": "number",
                            "description": "The radius in meters."
                        },
                        "description": {
                            "type": "string",
                            "description": "The row's description."
                        },
                        "isValid": {
                            "type": "boolean",
                            "description": "Whether Archicad finds the row valid."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "index",
                        "referenceId",
                        "diameter",
                        "radius"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "guid",
            "name",
            "isEditable",
            "rows"
        ]
    },
    "MEPBranchPreferenceTable": {
        "type": "object",
        "description": "A branch preference table.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            },
            "name": {
                "type": "string",
                "description": "The table's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the table be changed."
            },
            "rows": {
                "type": "array",
                "description": "The rows whose values could be read, in index order.",
                "items": {
                    "type": "object",
                    "description": "A row of the table.",
                    "properties": {
                        "index": {
                            "type": "integer",
                            "description": "The row's index in the table, from 0.",
                            "minimum": 0
                        },
                        "mainAxisReferenceId": {
                            "type": "integer",
                            "description": "The reference id of the main axis.",
                            "minimum": 0
                        },
                        "branchAxisReferenceId": {
                            "type": "integer",
                            "description": "The reference id of the branch axis.",
                            "minimum": 0
                        },
                        "branchAxisAngle": {
                            "type": "number",
                            "description": "The angle of the branch axis, as Archicad gives it."
                        },
                        "mainAxisDiameter": {
                            "type": "number",
                            "description": "The main axis diameter in meters."
                        },
                        "branchAxisDiameter": {
                            "type": "number",
                            "description": "The branch axis diameter in meters."
                        },
                        "length": {
                            "type": "number",
                            "description": "The length in meters."
                        },
                        "branchOffset": {
                            "type": "number",
                            "description": "The branch offset in meters."
                        },
                        "connectionLength": {
                            "type": "number",
                            "description": "The connection length in meters."
                        },
                        "description": {
                            "type": "string",
                            "description": "The row's description."
                        },
                        "isValid": {
                            "type": "boolean",
                            "description": "Whether Archicad finds the row valid."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "index",
                        "mainAxisReferenceId",
                        "branchAxisReferenceId",
                        "mainAxisDiameter",
                        "branchAxisDiameter",
                        "length",
                        "branchOffset",
                        "connectionLength"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "guid",
            "name",
            "isEditable",
            "rows"
        ]
    },
    "MEPTransitionPreferenceTable": {
        "type": "object",
        "description": "A transition preference table.",
        "properties": {
            "guid": {
                "$ref": "#/Guid"
            },
            "name": {
                "type": "string",
                "description": "The table's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the table be changed."
            },
            "rows": {
                "type": "array",
                "description": "The rows whose values could be read, in index order.",
                "items": {
                    "type": "object",
                    "description": "A row of the table.",
                    "properties": {
                        "index": {
                            "type": "integer",
                            "description": "The row's index in the table, from 0.",
                            "minimum": 0
                        },
                        "beginReferenceId": {
                            "type": "integer",
                            "description": "The reference id at the begin.",
                            "minimum": 0
                        },
                        "endReferenceId": {
                            "type": "integer",
                            "description": "The reference id at the end.",
                            "minimum": 0
                        },
                        "beginDiameter": {
                            "type": "number",
                            "description": "The diameter at the begin in meters."
                        },
                        "endDiameter": {
                            "type": "number",
                            "description": "The diameter at the end in meters."
                        },
                        "length": {
                            "type": "number",
                            "description": "The length in meters (pipe transitions)."
                        },
                        "angle": {
                            "type": "number",
                            "description": "The angle, as Archicad gives it (duct transitions)."
                        },
                        "description": {
                            "type": "string",
                            "description": "The row's description."
                        },
                        "isValid": {
                            "type": "boolean",
                            "description": "Whether Archicad finds the row valid."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "index",
                        "beginReferenceId",
                        "endReferenceId",
                        "beginDiameter",
                        "endDiameter"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "guid",
            "name",
            "isEditable",
            "rows"
        ]
    },
    "MEPReferenceSet": {
        "type": "object",
        "description": "The reference set of a Piping or Ventilation domain; an empty name and list when the domain has none.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The set's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the set be changed."
            },
            "referenceIds": {
                "type": "array",
                "description": "The set's reference ids, in the set's order.",
                "items": {
                    "type": "integer",
                    "minimum": 0
                }
            },
            "referenceIdDetails": {
                "type": "array",
                "description": "One entry per reference id, in the same order.",
                "items": {
                    "type": "object",
                    "properties": {
                        "referenceId": {
                            "type": "integer",
                            "minimum": 0,
                            "description": "The reference id."
                        },
                        "isDefined": {
                            "type": "boolean",
                            "description": "Whether the reference id is defined."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "referenceId"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "referenceIds"
        ]
    },
    "MEPAngleSet": {
        "type": "object",
        "description": "The angle set of a Piping or Ventilation domain.",
        "properties": {
            "name": {
                "type": "string",
                "description": "The set's name."
            },
            "isEditable": {
                "type": "boolean",
                "description": "Whether Archicad lets the set be changed."
            },
            "angles": {
                "type": "array",
                "description": "The set's angles, in the set's order, as Archicad gives them.",
                "items": {
                    "type": "number"
                }
            },
            "angleDetails": {
                "type": "array",
                "description": "One entry per angle, in the same order.",
                "items": {
                    "type": "object",
                    "properties": {
                        "angle": {
                            "type": "number",
                            "description": "The angle."
                        },
                        "isDefined": {
                            "type": "boolean",
                            "description": "Whether the angle is defined."
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "angle"
                    ]
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "name",
            "isEditable",
            "angles",
            "angleDetails"
        ]
    },
    "MEPPreferenceTableChange": {
        "type": "object",
        "description": "A change of one preference table of the domain, in the shape GetMEPPreferenceTables returns it: the table-level fields and the rows to change, delete or empty. Key fields, isValid and isEditable are ignored.",
        "properties": {
            "guid": {
                "type": "string",
                "description": "The table's guid, as GetMEPPreferenceTables returns it."
            },
            "name": {
                "type": "string",
                "description": "The new name of the table."
            },
            "useIndividualSegmentLengths": {
                "type": "boolean",
                "description": "Segment tables only."
            },
            "minimumSegmentationLength": {
                "type": "number",
                "description": "Segment tables only, in meters."
            },
            "maximumSegmentationLength": {
                "type": "number",
                "description": "Segment tables only, in meters."
            },
            "rows": {
                "type": "array",
                "description": "The rows to change, delete or empty, each named by its index; each index at most once. The value fields a row takes are its table kind's: diameter and wallThickness (circular segment), value (rectangular duct and cable carrier), diameter and radius (elbow), mainAxisDiameter, branchAxisDiameter, length, branchOffset and connectionLength (branch), beginDiameter, endDiameter and length (pipe transition) or angle (duct transition); description for every kind.",
                "items": {
                    "type": "object",
                    "properties": {
                        "index": {
                            "type": "integer",
                            "description": "The row's index in the table, as GetMEPPreferenceTables answered it."
                        },
                        "delete": {
                            "type": "boolean",
                            "description": "True deletes the row (value, elbow, branch and transition tables) or empties it (circular segment tables); such a row takes no values."
                        },
                        "diameter": {
                            "type": "number"
                        },
                        "wallThickness": {
                            "type": "number"
                        },
                        "value": {
                            "type": "number"
                        },
                        "radius": {
                            "type": "number"
                        },
                        "mainAxisDiameter": {
                            "type": "number"
                        },
                        "branchAxisDiameter": {
                            "type": "number"
                        },
                        "length": {
                            "type": "number"
                        },
                        "branchOffset": {
                            "type": "number"
                        },
                        "connectionLength": {
                            "type": "number"
                        },
                        "beginDiameter": {
                            "type": "number"
                        },
                        "endDiameter": {
                            "type": "number"
                        },
                        "angle": {
                            "type": "number",
                            "description": "The angle of a duct transition row; the angle of an elbow row is its key and is ignored."
                        },
                        "description": {
                            "type": "string"
                        }
                    },
                    "required": [
                        "index"
                    ]
                }
            },
            "newRows": {
                "type": "array",
                "description": "Rows to add to a rectangular duct or cable carrier segment table, after the other changes.",
                "items": {
                    "type": "object",
                    "properties": {
                        "value": {
                            "type": "number"
                        },
                        "description": {
                            "type": "string"
                        }
                    },
                    "additionalProperties": false
                }
            }
        },
        "required": [
            "guid"
        ]
    },
    "AnalyticalSupport": {
        "type": "object",
        "description": "An analytical support: its settings and the member part it holds. The type fields are required on creation; an answer leaves out one whose value has no name.",
        "properties": {
            "supportSettings": {
                "type": "object",
                "description": "The settings of the support.",
                "properties": {
                    "supportType": {
                        "type": "string",
                        "description": "The kind of support.",
                        "enum": [
                            "SimplePoint",
                            "SingleLine",
                            "Surface"
                        ]
                    },
                    "supportValues": {
                        "type": "object",
                        "description": "The six stiffness components.",
                        "properties": {
                            "xType": {
                                "type": "string",
                                "description": "The rigidity type of the component.",
                                "enum": [
                                    "Free",
                                    "Rigid",
                                    "Custom",
                                    "RigidCompressionOnly",
                                    "RigidTensionOnly",
                                    "CustomCompressionOnly",
                                    "CustomTensionOnly"
                                ]
                            },
                            "xValue": {
                                "type": "number",
                                "description": "The value of the component (0 when omitted on creation)."
                            },
                            "yType": {
                                "type": "string",
                                "description": "The rigidity type of the component.",
                                "enum": [
                                    "Free",
                                    "Rigid",
                                    "Custom",
                                    "RigidCompressionOnly",
                                    "RigidTensionOnly",
                                    "CustomCompressionOnly",
                                    "CustomTensionOnly"
                                ]
                            },
                            "yValue": {
                                "type": "number",
                                "description": "The value of the component (0 when omitted on creation)."
                            },
                            "zType": {
                                "type": "string",
                                "description": "The rigidity type of the component.",
                                "enum": [
                                    "Free",
                                    "Rigid",
                                    "Custom",
                                    "RigidCompressionOnly",
                                    "RigidTensionOnly",
                                    "CustomCompressionOnly",
                                    "CustomTensionOnly"
                                ]
                            },
                            "zValue": {
                                "type": "number",
                                "description": "The value of the component (0 when omitted on creation)."
                            },
                            "rxType": {
                                "type": "string",
                                "description": "The rigidity type of the component.",
                                "enum": [
                                    "Free",
                                    "Rigid",
                                    "Custom",
                                    "RigidCompressionOnly",
                                    "RigidTensionOnly",
                                    "CustomCompressionOnly",
                                    "CustomTensionOnly"
                                ]
                            },
                            "rxValue": {
                                "type": "number",
                                "description": "The value of the component (0 when omitted on creation)."
                            },
                            "ryType": {
                                "type": "string",
                                "description": "The rigidity type of the component.",
                                "enum": [
                                    "Free",
                                    "Rigid",
                                    "Custom",
                                    "RigidCompressionOnly",
                                    "RigidTensionOnly",
                                    "CustomCompressionOnly",
                                    "CustomTensionOnly"
                                ]
                            },
                            "ryValue": {
                                "type": "number",
                                "description": "The value of the component (0 when omitted on creation)."
                            },
                            "rzType": {
                                "type": "string",
                                "description": "The rigidity type of the component.",
                                "enum": [
                                    "Free",
                                    "Rigid",
                                    "Custom",
                                    "RigidCompressionOnly",
                                    "RigidTensionOnly",
                                    "CustomCompressionOnly",
                                    "CustomTensionOnly"
                                ]
                            },
                            "rzValue": {
                                "type": "number",
                                "description": "The value of the component (0 when omitted on creation)."
                            }
                        },
                        "additionalProperties": false
                    },
                    "coordinateSystem": {
                        "type": "string",
                        "description": "The coordinate system of the values.",
                        "enum": [
                            "Global",
                            "Local"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "supportValues"
                ]
            },
            "supportedMemberPartRef": {
                "$ref": "#/AnalyticalMemberPartRef"
            }
        },
        "additionalProperties": false,
        "required": [
            "supportSettings",
            "supportedMemberPartRef"
        ]
    },
    "AnalyticalSupportGeometry": {
        "type": "object",
        "description": "The geometry of an analytical support in a Structural Analytical Model.",
        "properties": {
            "coordinates": {
                "type": "array",
                "description": "The points of the support, in Archicad's order.",
                "items": {
                    "type": "object",
                    "description": "A 3D point or vector in meters.",
                    "properties": {
                        "x": {
                            "type": "number"
                        },
                        "y": {
                            "type": "number"
                        },
                        "z": {
                            "type": "number"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "x",
                        "y",
                        "z"
                    ]
                }
            },
            "translationStiffnessVector": {
                "type": "object",
                "description": "The translation stiffness vector.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "rotationStiffnessVector": {
                "type": "object",
                "description": "The rotation stiffness vector.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            }
        },
        "additionalProperties": false,
        "required": [
            "coordinates",
            "translationStiffnessVector",
            "rotationStiffnessVector"
        ]
    },
    "AnalyticalLink": {
        "type": "object",
        "description": "An analytical link: its settings and the member parts it connects. All four settings and the type fields are required on creation, whatever the link type; an answer leaves out a field whose value has no name.",
        "properties": {
            "linkSettings": {
                "type": "object",
                "description": "The settings of the link.",
                "properties": {
                    "geometry": {
                        "type": "string",
                        "description": "The geometry kind of the link.",
                        "enum": [
                            "Link1D",
                            "Link2D"
                        ]
                    },
                    "type": {
                        "type": "string",
                        "description": "The link type.",
                        "enum": [
                            "Rigid",
                            "Spring"
                        ]
                    },
                    "rigidSettings": {
                        "type": "object",
                        "description": "The connections of a rigid link.",
                        "properties": {
                            "startConnectionType": {
                                "type": "string",
                                "description": "The connection at the end.",
                                "enum": [
                                    "RigidConnection",
                                    "HingeConnection"
                                ]
                            },
                            "endConnectionType": {
                                "type": "string",
                                "description": "The connection at the end.",
                                "enum": [
                                    "RigidConnection",
                                    "HingeConnection"
                                ]
                            }
                        },
                        "additionalProperties": false
                    },
                    "springSettings": {
                        "type": "object",
                        "description": "The springs of a spring link.",
                        "properties": {
                            "direction": {
                                "type": "string",
                                "description": "The coordinate system of the springs.",
                                "enum": [
                                    "Global",
                                    "Local"
                                ]
                            },
                            "translation": {
                                "type": "object",
                                "properties": {
                                    "kxType": {
                                        "type": "string",
                                        "description": "The rigidity type of the component.",
                                        "enum": [
                                            "Free",
                                            "Rigid",
                                            "Custom",
                                            "RigidCompressionOnly",
                                            "RigidTensionOnly",
                                            "CustomCompressionOnly",
                                            "CustomTensionOnly"
                                        ]
                                    },
                                    "kxValue": {
                                        "type": "number",
                                        "description": "The value of the component (0 when omitted on creation)."
                                    },
                                    "kyType": {
                                        "type": "string",
                                        "description": "The rigidity type of the component.",
                                        "enum": [
                                            "Free",
                                            "Rigid",
                                            "Custom",
                                            "RigidCompressionOnly",
                                            "RigidTensionOnly",
                                            "CustomCompressionOnly",
                                            "CustomTensionOnly"
                                        ]
                                    },
                                    "kyValue": {
                                        "type": "number",
                                        "description": "The value of the component (0 when omitted on creation)."
                                    },
                                    "kzType": {
                                        "type": "string",
                                        "description": "The rigidity type of the component.",
                                        "enum": [
                                            "Free",
                                            "Rigid",
                                            "Custom",
                                            "RigidCompressionOnly",
                                            "RigidTensionOnly",
                                            "CustomCompressionOnly",
                                            "CustomTensionOnly"
                                        ]
                                    },
                                    "kzValue": {
                                        "type": "number",
                                        "description": "The value of the component (0 when omitted on creation)."
                                    },
                                    "resistanceFx": {
                                        "type": "boolean",
                                        "description": "Whether the component has a resistance (false when omitted on creation)."
                                    },
                                    "fxValue": {
                                        "type": "number",
                                        "description": "The resistance value (0 when omitted on creation)."
                                    },
                                    "resistanceFy": {
                                        "type": "boolean",
                                        "description": "Whether the component has a resistance (false when omitted on creation)."
                                    },
                                    "fyValue": {
                                        "type": "number",
                                        "description": "The resistance value (0 when omitted on creation)."
                                    },
                                    "resistanceFz": {
                                        "type": "boolean",
                                        "description": "Whether the component has a resistance (false when omitted on creation)."
                                    },
                                    "fzValue": {
                                        "type": "number",
                                        "description": "The resistance value (0 when omitted on creation)."
                                    }
                                },
                                "additionalProperties": false,
                                "description": "The translation of the spring."
                            },
                            "rotation": {
                                "type": "object",
                                "properties": {
                                    "kxxType": {
                                        "type": "string",
                                        "description": "The rigidity type of the component.",
                                        "enum": [
                                            "Free",
                                            "Rigid",
                                            "Custom",
                                            "RigidCompressionOnly",
                                            "RigidTensionOnly",
                                            "CustomCompressionOnly",
                                            "CustomTensionOnly"
                                        ]
                                    },
                                    "kxxValue": {
                                        "type": "number",
                                        "description": "The value of the component (0 when omitted on creation)."
                                    },
                                    "kyyType": {
                                        "type": "string",
                                        "description": "The rigidity type of the component.",
                                        "enum": [
                                            "Free",
                                            "Rigid",
                                            "Custom",
                                            "RigidCompressionOnly",
                                            "RigidTensionOnly",
                                            "CustomCompressionOnly",
                                            "CustomTensionOnly"
                                        ]
                                    },
                                    "kyyValue": {
                                        "type": "number",
                                        "description": "The value of the component (0 when omitted on creation)."
                                    },
                                    "kzzType": {
                                        "type": "string",
                                        "description": "The rigidity type of the component.",
                                        "enum": [
                                            "Free",
                                            "Rigid",
                                            "Custom",
                                            "RigidCompressionOnly",
                                            "RigidTensionOnly",
                                            "CustomCompressionOnly",
                                            "CustomTensionOnly"
                                        ]
                                    },
                                    "kzzValue": {
                                        "type": "number",
                                        "description": "The value of the component (0 when omitted on creation)."
                                    },
                                    "resistanceMx": {
                                        "type": "boolean",
                                        "description": "Whether the component has a resistance (false when omitted on creation)."
                                    },
                                    "mxValue": {
                                        "type": "number",
                                        "description": "The resistance value (0 when omitted on creation)."
                                    },
                                    "resistanceMy": {
                                        "type": "boolean",
                                        "description": "Whether the component has a resistance (false when omitted on creation)."
                                    },
                                    "myValue": {
                                        "type": "number",
                                        "description": "The resistance value (0 when omitted on creation)."
                                    },
                                    "resistanceMz": {
                                        "type": "boolean",
                                        "description": "Whether the component has a resistance (false when omitted on creation)."
                                    },
                                    "mzValue": {
                                        "type": "number",
                                        "description": "The resistance value (0 when omitted on creation)."
                                    }
                                },
                                "additionalProperties": false,
                                "description": "The rotation of the spring."
                            }
                        },
                        "additionalProperties": false
                    }
                },
                "additionalProperties": false
            },
            "startElementPartRef": {
                "$ref": "#/AnalyticalMemberPartRef"
            },
            "endElementPartRef": {
                "$ref": "#/AnalyticalMemberPartRef"
            }
        },
        "additionalProperties": false,
        "required": [
            "linkSettings",
            "startElementPartRef",
            "endElementPartRef"
        ]
    },
    "AnalyticalLinkGeometry": {
        "type": "object",
        "description": "The geometry of an analytical link in a Structural Analytical Model.",
        "properties": {
            "coordinates": {
                "type": "array",
                "description": "The points of the link, in Archicad's order.",
                "items": {
                    "type": "object",
                    "description": "A 3D point or vector in meters.",
                    "properties": {
                        "x": {
                            "type": "number"
                        },
                        "y": {
                            "type": "number"
                        },
                        "z": {
                            "type": "number"
                        }
                    },
                    "additionalProperties": false,
                    "required": [
                        "x",
                        "y",
                        "z"
                    ]
                }
            },
            "translationStiffnessVector": {
                "type": "object",
                "description": "The translation stiffness vector.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "rotationStiffnessVector": {
                "type": "object",
                "description": "The rotation stiffness vector.",
                "properties": {
                    "x": {
                        "type": "number"
                    },
                    "y": {
                        "type": "number"
                    },
                    "z": {
                        "type": "number"
                    }
                },
                "additionalProperties": false,
                "required": [
                    "x",
                    "y",
                    "z"
                ]
            },
            "curves": {
                "type": "array",
                "description": "The curves of the link.",
                "items": {
                    "$ref": "#/AnalyticalCurve"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "coordinates",
            "translationStiffnessVector",
            "rotationStiffnessVector",
            "curves"
        ]
    },
    "AnalyticalPointLoad": {
        "type": "object",
        "description": "An analytical point load.",
        "properties": {
            "loadSettings": {
                "type": "object",
                "description": "The settings of the load.",
                "properties": {
                    "loadCaseId": {
                        "$ref": "#/GuidId",
                        "description": "The load case the load belongs to."
                    },
                    "loadForceType": {
                        "type": "string",
                        "description": "Whether the load is a force or a moment.",
                        "enum": [
                            "Force",
                            "Moment"
                        ]
                    },
                    "coordinateSystemType": {
                        "type": "string",
                        "description": "The coordinate system the values are given in.",
                        "enum": [
                            "Global",
                            "Local"
                        ]
                    },
                    "xValue": {
                        "type": "number",
                        "description": "The x component."
                    },
                    "yValue": {
                        "type": "number",
                        "description": "The y component."
                    },
                    "zValue": {
                        "type": "number",
                        "description": "The z component."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "loadCaseId",
                    "xValue",
                    "yValue",
                    "zValue"
                ]
            },
            "loadedMemberPartRef": {
                "$ref": "#/AnalyticalMemberPartRef",
                "description": "The member part the load is applied to."
            }
        },
        "additionalProperties": false,
        "required": [
            "loadSettings",
            "loadedMemberPartRef"
        ]
    },
    "AnalyticalEdgeLoad": {
        "type": "object",
        "description": "An analytical edge load.",
        "properties": {
            "loadSettings": {
                "type": "object",
                "description": "The settings of the load.",
                "properties": {
                    "loadCaseId": {
                        "$ref": "#/GuidId",
                        "description": "The load case the load belongs to."
                    },
                    "loadForceType": {
                        "type": "string",
                        "description": "Whether the load is a force or a moment.",
                        "enum": [
                            "Force",
                            "Moment"
                        ]
                    },
                    "loadDistributionType": {
                        "type": "string",
                        "description": "How the load is distributed along the edge.",
                        "enum": [
                            "Uniform",
                            "Trapezoid"
                        ]
                    },
                    "coordinateSystemType": {
                        "type": "string",
                        "description": "The coordinate system the values are given in.",
                        "enum": [
                            "Global",
                            "Local"
                        ]
                    },
                    "startValue": {
                        "type": "object",
                        "description": "The value at the start of the edge.",
                        "properties": {
                            "x": {
                                "type": "number"
                            },
                            "y": {
                                "type": "number"
                            },
                            "z": {
                                "type": "number"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "x",
                            "y",
                            "z"
                        ]
                    },
                    "endValue": {
                        "type": "object",
                        "description": "The value at the end of the edge.",
                        "properties": {
                            "x": {
                                "type": "number"
                            },
                            "y": {
                                "type": "number"
                            },
                            "z": {
                                "type": "number"
                            }
                        },
                        "additionalProperties": false,
                        "required": [
                            "x",
                            "y",
                            "z"
                        ]
                    }
                },
                "additionalProperties": false,
                "required": [
                    "loadCaseId",
                    "startValue",
                    "endValue"
                ]
            },
            "loadedMemberPartRef": {
                "$ref": "#/AnalyticalMemberPartRef",
                "description": "The member part the load is applied to."
            }
        },
        "additionalProperties": false,
        "required": [
            "loadSettings",
            "loadedMemberPartRef"
        ]
    },
    "AnalyticalSurfaceLoad": {
        "type": "object",
        "description": "An analytical surface load.",
        "properties": {
            "loadSettings": {
                "type": "object",
                "description": "The settings of the load.",
                "properties": {
                    "loadCaseId": {
                        "$ref": "#/GuidId",
                        "description": "The load case the load belongs to."
                    },
                    "coordinateSystemType": {
                        "type": "string",
                        "description": "The coordinate system the values are given in.",
                        "enum": [
                            "Global",
                            "Local"
                        ]
                    },
                    "xValue": {
                        "type": "number",
                        "description": "The x component."
                    },
                    "yValue": {
                        "type": "number",
                        "description": "The y component."
                    },
                    "zValue": {
                        "type": "number",
                        "description": "The z component."
                    }
                },
                "additionalProperties": false,
                "required": [
                    "loadCaseId",
                    "xValue",
                    "yValue",
                    "zValue"
                ]
            },
            "loadedMemberPartRef": {
                "$ref": "#/AnalyticalMemberPartRef",
                "description": "The member part the load is applied to."
            }
        },
        "additionalProperties": false,
        "required": [
            "loadSettings",
            "loadedMemberPartRef"
        ]
    },
    "AnalyticalEdgeLoadCustomData": {
        "type": "object",
        "description": "The curve an analytical edge load lies on.",
        "properties": {
            "curve": {
                "type": "array",
                "description": "The curves of the edge, in order.",
                "items": {
                    "$ref": "#/AnalyticalCurve"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "curve"
        ]
    },
    "AnalyticalSurfaceLoadCustomData": {
        "type": "object",
        "description": "The contour of an analytical surface load.",
        "properties": {
            "contour": {
                "type": "array",
                "description": "The curves of the contour, in order.",
                "items": {
                    "$ref": "#/AnalyticalCurve"
                }
            }
        },
        "additionalProperties": false,
        "required": [
            "contour"
        ]
    }
}
;