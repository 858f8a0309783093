# Bakes the recipes under assets/sounds/ and the scores under assets/music/ into WAV files, and declares them all in
# the generated header sounds.h.

add_library(synthesiser STATIC tools/sound/clip.cpp tools/sound/instruments.cpp tools/sound/recipe.cpp)
target_include_directories(synthesiser PUBLIC tools)
target_link_libraries(synthesiser PRIVATE tumblewick_warnings)
add_executable(bake_sounds tools/sound/main.cpp)
target_link_libraries(bake_sounds PRIVATE synthesiser tumblewick_warnings CLI11::CLI11 fmt::fmt)

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share /usr/local/share PATH_SUFFIXES sounds/sf3 soundfonts REQUIRED)

set(music_rate 22050)
set(music_loudness -29) # Decibels below full scale. The pony's voices are near -20.

set(sound_work_dir ${CMAKE_BINARY_DIR}/sounds)
file(MAKE_DIRECTORY ${sound_work_dir} ${GENERATED_DIR})

file(GLOB recipes CONFIGURE_DEPENDS assets/sounds/*.sounds)
foreach(recipe IN LISTS recipes)
  get_filename_component(family ${recipe} NAME_WE)
  set(declarations ${sound_work_dir}/${family}.inc)
  add_custom_command(
    OUTPUT ${declarations}
    COMMAND bake_sounds effects ${recipe} ${ASSETS_DIR}/sounds ${declarations}
    DEPENDS bake_sounds ${recipe}
    COMMENT "Baking the ${family} sounds"
    VERBATIM)
  list(APPEND sound_declarations ${declarations})
endforeach()

file(GLOB scores CONFIGURE_DEPENDS assets/music/*.abc)
foreach(score IN LISTS scores)
  get_filename_component(name ${score} NAME_WE)
  set(stem ${sound_work_dir}/${name})
  add_custom_command(
    OUTPUT ${stem}.raw
    BYPRODUCTS ${stem}.mid
    COMMAND ${ABC2MIDI} ${score} -silent -o ${stem}.mid
    COMMAND ${FLUIDSYNTH} --quiet --no-midi-in --no-shell --chorus=0 -o synth.dynamic-sample-loading=1
            -o synth.reverb.room-size=0.65 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6
            --sample-rate=${music_rate} --audio-file-type=raw --audio-file-format=float --fast-render=${stem}.raw
            ${SOUNDFONT} ${stem}.mid
    DEPENDS ${score}
    COMMENT "Playing the score ${name}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${stem}.inc
    COMMAND bake_sounds music ${stem}.raw ${ASSETS_DIR}/sounds ${stem}.inc --rate=${music_rate}
            --loudness=${music_loudness}
    DEPENDS bake_sounds ${stem}.raw
    COMMENT "Baking the music ${name}"
    VERBATIM)
  list(APPEND sound_declarations ${stem}.inc)
endforeach()

add_custom_command(
  OUTPUT ${GENERATED_DIR}/sounds.h
  COMMAND bake_sounds header ${GENERATED_DIR}/sounds.h ${sound_declarations}
  DEPENDS bake_sounds ${sound_declarations}
  VERBATIM)
add_custom_target(sounds DEPENDS ${GENERATED_DIR}/sounds.h)
