"""Rewrites every generated SVG under content/art from the generator scripts.

    python3 content/art/tools/generate.py

The SVGs are committed; edit a generator, run this, look at the result, commit both.
"""
import gen_ui
import gen_figures
import gen_scenes
import gen_story
import gen_rigs
import gen_furniture
import gen_palace
import gen_lottery
import gen_pictures
import gen_levels
import gen_endings

if __name__ == '__main__':
    for module in (gen_ui, gen_figures, gen_scenes, gen_story, gen_rigs, gen_furniture, gen_palace, gen_lottery,
                   gen_pictures, gen_levels, gen_endings):
        module.main()
