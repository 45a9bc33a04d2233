# Each layer of the program is one folder under src/ (core, services, ui/skin, ui, app) and one
# library. A target sees only the layers it may use: its single include directory is a view holding
# links to those folders, so an include that runs up a layer ("ui/..." from the core, "ui/forms/..."
# from the skin, "app/..." from a window) finds no file and does not compile.
set(QUILLBOX_LAYER_ROOT ${PROJECT_SOURCE_DIR}/src)

function(quillbox_sees target)
    list(JOIN ARGN "+" view_name)
    string(REPLACE "/" "-" view_name "${view_name}")
    set(view ${PROJECT_BINARY_DIR}/layer-views/${view_name})
    foreach(layer IN LISTS ARGN)
        if(NOT EXISTS ${view}/${layer})
            get_filename_component(parent ${view}/${layer} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${QUILLBOX_LAYER_ROOT}/${layer} ${view}/${layer} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE ${view})
endfunction()
