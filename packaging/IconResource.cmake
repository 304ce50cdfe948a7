# Turns the application icon and the project version into the pieces of the Windows resource
# script, at configure time and with CMake alone, so that a Windows build needs no other tool.

# The little-endian number of SIZE bytes at OFFSET in HEX (a file read with file(READ ... HEX)).
function(_kelmoran_number hex offset size out)
    math(EXPR start "${offset} * 2")
    math(EXPR length "${size} * 2")
    string(SUBSTRING "${hex}" ${start} ${length} digits)
    string(REGEX MATCHALL ".." bytes "${digits}")
    list(REVERSE bytes)
    string(JOIN "" digits ${bytes})
    math(EXPR number "0x${digits}")
    set(${out} ${number} PARENT_SCOPE)
endfunction()

# SIZE bytes at OFFSET in HEX as resource-script words ("0x0201, ..."), eight to a line.
function(_kelmoran_words hex offset size out)
    math(EXPR odd "${size} % 2")
    if(odd)
        message(FATAL_ERROR "an icon image of ${size} bytes does not fill whole words")
    endif()
    math(EXPR position "${offset} * 2")
    math(EXPR end "(${offset} + ${size}) * 2")
    set(lines "")
    while(position LESS end)
        math(EXPR length "${end} - ${position}")
        if(length GREATER 32)
            set(length 32)
        endif()
        string(SUBSTRING "${hex}" ${position} ${length} chunk)
        string(REGEX REPLACE "(..)(..)" "0x\\2\\1, " line "${chunk}")
        string(STRIP "${line}" line)
        list(APPEND lines "    ${line}")
        math(EXPR position "${position} + ${length}")
    endwhile()
    string(JOIN "\n" text ${lines})
    string(REGEX REPLACE ",$" "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads ICO and sets, in the caller's scope:
#   KELMORAN_ICON_IMAGES        one icon resource (type 3) per image, numbered from FIRST_ID
#   KELMORAN_ICON_COUNT         the number of images
#   KELMORAN_ICON_GROUP_ENTRIES the group's entry for each image, naming its resource
# The resource script's ICON statement would number the images itself; the program file's
# icons have fixed numbers, so the images and their group are written out as plain data.
function(kelmoran_icon_resource ico first_id)
    file(READ "${ico}" hex HEX)
    _kelmoran_number("${hex}" 0 4 header)
    if(NOT header EQUAL 65536) # reserved 0, type 1 (icon)
        message(FATAL_ERROR "${ico} is not an icon file")
    endif()
    _kelmoran_number("${hex}" 4 2 count)
    set(images "")
    set(entries "")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        math(EXPR entry "6 + 16 * ${index}")
        math(EXPR id "${first_id} + ${index}")
        # Width, height, colour count, reserved, planes, bits per pixel, size, offset.
        _kelmoran_number("${hex}" ${entry} 2 size_bytes) # width and height, one byte each
        math(EXPR at "${entry} + 2")
        _kelmoran_number("${hex}" ${at} 2 colours_reserved) # and these two
        math(EXPR size_word "${size_bytes}" OUTPUT_FORMAT HEXADECIMAL)
        math(EXPR colours_word "${colours_reserved}" OUTPUT_FORMAT HEXADECIMAL)
        math(EXPR at "${entry} + 4")
        _kelmoran_number("${hex}" ${at} 2 planes)
        math(EXPR at "${entry} + 6")
        _kelmoran_number("${hex}" ${at} 2 bits)
        math(EXPR at "${entry} + 8")
        _kelmoran_number("${hex}" ${at} 4 bytes)
        math(EXPR at "${entry} + 12")
        _kelmoran_number("${hex}" ${at} 4 offset)
        _kelmoran_words("${hex}" ${offset} ${bytes} words)
        math(EXPR width "${size_bytes} % 256")
        string(APPEND images "${id} 3 // icon image: ${width} x ${width}, ${bits} bits per pixel\n"
               "BEGIN\n${words}\nEND\n\n")
        # The group's entry is the file's entry with the resource number in place of the
        # offset; the byte-sized fields pair up into words.
        string(APPEND entries
               "    ${size_word}, ${colours_word}, ${planes}, ${bits}, ${bytes}L, ${id}")
        if(index LESS last)
            string(APPEND entries ",\n")
        endif()
    endforeach()
    set(KELMORAN_ICON_IMAGES "${images}" PARENT_SCOPE)
    set(KELMORAN_ICON_COUNT ${count} PARENT_SCOPE)
    set(KELMORAN_ICON_GROUP_ENTRIES "${entries}" PARENT_SCOPE)
endfunction()

# Sets, in the caller's scope, the project version as the version block wants it:
#   KELMORAN_FIXED_VERSION  "1,0,0,0" for FILEVERSION and PRODUCTVERSION
#   KELMORAN_VERSION_TEXT   "1.00" for the FileVersion and ProductVersion texts: the major
#                           version, a dot and the minor version in two digits
function(kelmoran_windows_versions)
    set(tweak 0)
    if(NOT "${PROJECT_VERSION_TWEAK}" STREQUAL "")
        set(tweak ${PROJECT_VERSION_TWEAK})
    endif()
    set(KELMORAN_FIXED_VERSION
        "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${tweak}"
        PARENT_SCOPE)
    set(minor ${PROJECT_VERSION_MINOR})
    if(minor LESS 10)
        set(minor "0${minor}")
    endif()
    set(KELMORAN_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}" PARENT_SCOPE)
endfunction()
