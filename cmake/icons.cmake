# Pawlet's icon: one SVG (assets/icons/pawlet.svg) rendered to the PNG sizes the
# hicolor theme and the tray ask for. The PNGs go into the program's resources
# (the window icon when no theme has it) and, installed, into the hicolor theme.
#
# Sets PAWLET_ICON_SVG, PAWLET_ICON_SIZES, PAWLET_ICON_DIR, PAWLET_ICON_PNGS
# (<dir>/<size>.png, one per size) and the target pawlet_icons that renders them.
set(PAWLET_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/icons/pawlet.svg)
set(PAWLET_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PAWLET_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PAWLET_ICON_PNGS)
foreach(size IN LISTS PAWLET_ICON_SIZES)
    set(png ${PAWLET_ICON_DIR}/${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PAWLET_ICON_DIR}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${PAWLET_ICON_SVG}
        DEPENDS ${PAWLET_ICON_SVG}
        COMMENT "Rendering the ${size} px icon"
        VERBATIM)
    list(APPEND PAWLET_ICON_PNGS ${png})
endforeach()
add_custom_target(pawlet_icons DEPENDS ${PAWLET_ICON_PNGS})
