#pragma once
// Every text id the screens name, in one place, so the content check can prove they exist.

struct TextIds {
    // Texts code shows by name.
    static constexpr int musicLabel = 287, voiceLinePreview = 295, diskFull = 298;
    // Saving works again after a full disk; a damaged save was mended with its original kept.
    static constexpr int savedAgain = 314, saveRepaired = 315;
    static constexpr int firstDemoLine = 299, lastDemoLine = 304;  // the engine demo's rotating lines
    // The play settings (their screen's title and the settings panel's way to it), the values
    // the text sliders show, and how self-voicing reads the replies offered and a chat line.
    static constexpr int playSettings = 370, moreSettings = 378, speedSlow = 379, normal = 380, speedFast = 381,
                         speedFaster = 382, speedAtOnce = 383, sizeLarge = 384, sizeLarger = 385,
                         spokenReplies = 386, spokenLine = 387;
    // How long ago a circle post was made: "{0}天前", "{0}小时前", "{0}分钟前", "{0}秒前".
    static constexpr int daysAgo = 305, hoursAgo = 306, minutesAgo = 307, secondsAgo = 308;
    static constexpr int adTitle = 309, adClosable = 310, adSecondsLeft = 311;  // the simulated video
    static constexpr int noAd = 313;  // the toast of a video that gave nothing
    static constexpr int notSoldHere = 350;  // the offers' buy buttons: no store in this version
    // The story's routes: the favour on a profile card, its talks to read again, the endings count.
    static constexpr int favourLabel = 403, readAgain = 404, talkNumber = 405, endingsCount = 409;
    // The settings' store as a file: the two buttons' labels, then the toasts of a refused file
    // and of a store that could not be made a file.
    static constexpr int exportStore = 325, importStore = 326, storeFileRefused = 327, storeNotExported = 328;
    static constexpr int palaceWaitsForRank = 520;  // the palace's task list until a rank opens more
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
                                       221, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 258, 259, 260,
                                       musicLabel, voiceLinePreview, diskFull, savedAgain, saveRepaired, firstDemoLine, 300, 301, 302, 303,
                                       lastDemoLine, daysAgo, hoursAgo, minutesAgo, secondsAgo, adTitle, adClosable,
                                       adSecondsLeft, noAd, notSoldHere, favourLabel, readAgain, talkNumber, endingsCount,
                                       exportStore, importStore, storeFileRefused, storeNotExported,
                                       palaceWaitsForRank,
                                       // named by the templates ("textId"); the unit test TemplateTextIds
                                       // fails on a template id missing from these lists
                                       4, 7, 8, 9, 12, 13, 24, 47, 231, 261, 262, 263, 264, 265, 266, 267, 268, 269,
                                       270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285,
                                       286, 288, 289, 290, 291, 292, 293, 294, 296, 297, 400, 401, 402,
                                       playSettings, 371, 372, 373, 374, 375, 376, 377, moreSettings, speedSlow, normal,
                                       speedFast, speedFaster, speedAtOnce, sizeLarge, sizeLarger, spokenReplies,
                                       spokenLine};
};
