#pragma once
// Sort layers of the views; each value is also the first sort order handed out in the layer.
enum class OrderLayer : int {
    Main = 0,
    special = 50,
    pop = 60,
    pop2 = 70,
    tip = 80,
    guide = 90,
    tip2 = 100,
    top = 110,
    touch = 120,
    Log = 130,
};
