# Art and sounds: content/art/<Group>/<path>.svg -> ${PALACE_BUNDLES}/<Group>/<path>.png
#                 content/sounds/<path>.sound    -> ${PALACE_BUNDLES}/SFX/<path>.mp3
# One custom command per file, so `make` rebuilds only what changed.
# Included by content/CMakeLists.txt, where PALACE_BUNDLES is set.

set(PALACE_ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(PALACE_SOUND_DIR ${CMAKE_CURRENT_SOURCE_DIR}/sounds)

find_program(PALACE_RSVG rsvg-convert)
# ImageMagick (Debian's own binary name first) stores each picture again with the "Sub" row
# filter: the same pixels, a file about as small, and decoding twice as fast as the filters
# rsvg-convert picks.
find_program(PALACE_CONVERT NAMES convert-im6.q16 convert)
find_program(PALACE_SOX sox)
find_program(PALACE_LAME lame)
find_program(PALACE_ESPEAK espeak-ng)

# --- Art -------------------------------------------------------------------
if(PALACE_RSVG)
  file(GLOB_RECURSE art_srcs CONFIGURE_DEPENDS ${PALACE_ART_DIR}/*.svg)
  set(art_outs)
  foreach(src ${art_srcs})
    file(RELATIVE_PATH rel ${PALACE_ART_DIR} ${src})
    # Only files inside a group folder are assets.
    if(NOT rel MATCHES "/")
      continue()
    endif()
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(out ${PALACE_BUNDLES}/${rel_png})
    get_filename_component(out_dir ${out} DIRECTORY)
    # rsvg-convert renders at the SVG's own width and height.
    if(PALACE_CONVERT)
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${PALACE_RSVG} -o ${out}.rendered.png ${src}
        COMMAND ${PALACE_CONVERT} ${out}.rendered.png -strip -define png:compression-filter=1 -define png:compression-level=9
                PNG32:${out}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${out}.rendered.png
        DEPENDS ${src}
        COMMENT "Art ${rel_png}"
        VERBATIM)
    else()
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${PALACE_RSVG} -o ${out} ${src}
        DEPENDS ${src}
        COMMENT "Art ${rel_png}"
        VERBATIM)
    endif()
    list(APPEND art_outs ${out})
  endforeach()
  # A nine-slice border beside its picture: <path>.meta.json -> <path>.png.meta.json, which the
  # asset store reads as the sprite's own border (used by every Sliced image without one).
  file(GLOB_RECURSE meta_srcs CONFIGURE_DEPENDS ${PALACE_ART_DIR}/*.meta.json)
  foreach(src ${meta_srcs})
    file(RELATIVE_PATH rel ${PALACE_ART_DIR} ${src})
    string(REGEX REPLACE "\\.meta\\.json$" ".png.meta.json" rel_meta ${rel})
    set(out ${PALACE_BUNDLES}/${rel_meta})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
      DEPENDS ${src}
      COMMENT "Art ${rel_meta}"
      VERBATIM)
    list(APPEND art_outs ${out})
  endforeach()
  add_custom_target(palace_art ALL DEPENDS ${art_outs})
else()
  message(WARNING "rsvg-convert not found (Debian librsvg2-bin): the art is not built")
endif()

# --- Sounds ----------------------------------------------------------------
if(PALACE_SOX AND PALACE_LAME AND PALACE_ESPEAK)
  file(GLOB_RECURSE sound_srcs CONFIGURE_DEPENDS ${PALACE_SOUND_DIR}/*.sound)
  set(sound_script ${CMAKE_CURRENT_SOURCE_DIR}/cmake/make_sound.sh)
  set(sound_outs)
  foreach(src ${sound_srcs})
    file(RELATIVE_PATH rel ${PALACE_SOUND_DIR} ${src})
    string(REGEX REPLACE "\\.sound$" "" name ${rel})
    set(out ${PALACE_BUNDLES}/SFX/${name}.mp3)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/soundwork/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND bash ${sound_script} ${src} ${out} ${work}
      DEPENDS ${src} ${sound_script}
      COMMENT "Sound SFX/${name}.mp3"
      VERBATIM)
    list(APPEND sound_outs ${out})
  endforeach()
  add_custom_target(palace_sounds ALL DEPENDS ${sound_outs})
else()
  message(WARNING "sox, lame or espeak-ng not found (Debian sox, lame, espeak-ng): the sounds are not built")
endif()
