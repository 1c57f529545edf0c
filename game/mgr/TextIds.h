#pragma once
// Every text id the screens name, in one place, so the content check can prove they exist.

struct TextIds {
    static constexpr int used[] = {
        3, 5, 6, 8, 10, 14, 15, 16, 17, 18, 19, 20, 21, 25, 26, 27, 33, 34, 35, 36, 37,
        38, 39, 40, 41, 42, 43, 44, 45, 46,  // rank titles
        53, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
        71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
        97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
        119, 120, 121, 122, 123, 124, 125, 126, 127, 130, 136, 137, 138,
    };
    // Ranges used by position: the second test's name parts and the later captions.
    static constexpr int firstNamePart = 155, lastNamePart = 220;
    static constexpr int alsoUsed[] = {11, 22, 50, 58, 116, 133, 139, 141, 142, 144, 145, 146, 149, 150, 152,
                                       221, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 258, 259, 260};
};
