#pragma once
// What a player sees of the frame: `expect-layout` fails naming every label that leaves its box,
// leaves one character alone on its last line, overlaps another, or lies partly under a button
// of a higher layer; `expect-clear PATH` fails when anything of a higher layer is drawn over the
// node; `expect-picture PATH PICTURE` names the picture a node shows; `expect-contrast PATH MIN`
// fails when a label's colour stands out less than MIN:1 from what is drawn under it; the dump's "nodes"
// section lists the UI tree (path, active, rect, text, image).
namespace app {
class ScenarioRunner;
void addLayoutCommands(ScenarioRunner& runner);
}  // namespace app
