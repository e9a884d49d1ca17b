/*
 * Holds the English phonics quiz bank: forty sets of four multiple-choice questions, each set
 * keyed by a video id. The question arrays and the kBank table that lists them are constants in an
 * anonymous namespace, and phonicsQuestions exposes kBank, so every set outlives its callers.
 * Lookup by id and the word builder filter in phonics_questions.cpp read this bank through
 * phonicsQuestionBankFor.
 */
#include "features/student/phonics/content/PhonicsQuestion.h"

namespace lumivra::content_en {

namespace {

using enum PhonicsQuestionType;

// Each question gives its type, the prompt, four choices and the zero-based index of the right
// choice; pictureMatch questions add one image path per choice, in the same order as the choices.
// Here the second question's index 1 picks "kuh". The six letter sound sets share one pattern of
// two letterSound questions, one pictureMatch and one oddOneOut, so none of them feeds the word
// builder pool.
constexpr PhonicsQuestion kLetterSounds1[] = {
    {letterSound, "What sound does the letter A make?", {"ah", "buh", "kuh", "duh"}, 0},
    {letterSound, "What sound does the letter C make in 'cat'?", {"eh", "kuh", "buh", "duh"}, 1},
    {pictureMatch, "Which picture starts with the 'buh' sound?", {"Apple", "Ball", "Cat", "Dog"}, 1, {"assets/images/phonics/apple.png", "assets/images/phonics/ball.png", "assets/images/phonics/cat.png", "assets/images/phonics/dog.png"}},
    {oddOneOut, "Which word does NOT start with the 'duh' sound?", {"Dog", "Dance", "Elephant", "Desk"}, 2},
};
// Letters F to I; pictureMatch index 1 points at both "Goat" and goat.png, so a choice and its
// image must always move together.
constexpr PhonicsQuestion kLetterSounds2[] = {
    {letterSound, "What sound does the letter F make?", {"fff", "guh", "huh", "ih"}, 0},
    {letterSound, "What sound does the letter I make in 'igloo'?", {"huh", "guh", "ih", "fff"}, 2},
    {pictureMatch, "Which picture starts with the 'guh' sound?", {"Fish", "Goat", "Hat", "Igloo"}, 1, {"assets/images/phonics/fish.png", "assets/images/phonics/goat.png", "assets/images/phonics/hat.png", "assets/images/phonics/igloo.png"}},
    {oddOneOut, "Which word does NOT start with the 'huh' sound?", {"Hat", "Horse", "Fish", "House"}, 2},
};
// Letters J to N; oddOneOut index 2 picks "Nest", the one word without the 'mmm' start.
constexpr PhonicsQuestion kLetterSounds3[] = {
    {letterSound, "What sound does the letter J make?", {"juh", "kuh", "luh", "nnn"}, 0},
    {letterSound, "What sound does the letter N make?", {"mmm", "luh", "nnn", "juh"}, 2},
    {pictureMatch, "Which picture starts with the 'luh' sound?", {"Jellyfish", "Kite", "Lion", "Monkey"}, 2, {"assets/images/phonics/jellyfish.png", "assets/images/phonics/kite.png", "assets/images/phonics/lion.png", "assets/images/phonics/monkey.png"}},
    {oddOneOut, "Which word does NOT start with the 'mmm' sound?", {"Moon", "Map", "Nest", "Milk"}, 2},
};
// Letters P to R, including "qu"; the right choices sit at indexes 1, 0, 3 and 2, so the answer is
// not always first.
constexpr PhonicsQuestion kLetterSounds4[] = {
    {letterSound, "What sound does the letter P make?", {"ruh", "puh", "kwuh", "o"}, 1},
    {letterSound, "What sound do the letters Q and U make together in 'queen'?", {"kwuh", "puh", "ruh", "o"}, 0},
    {pictureMatch, "Which picture starts with the 'ruh' sound?", {"Octopus", "Pig", "Queen", "Rabbit"}, 3, {"assets/images/phonics/octopus.png", "assets/images/phonics/pig.png", "assets/images/phonics/queen.png", "assets/images/phonics/rabbit.png"}},
    {oddOneOut, "Which word does NOT start with the 'puh' sound?", {"Pen", "Pig", "Rope", "Pan"}, 2},
};
// Letters S to V; index 3 on the second question selects "uh" for umbrella.
constexpr PhonicsQuestion kLetterSounds5[] = {
    {letterSound, "What sound does the letter S make?", {"sss", "tuh", "uh", "vvv"}, 0},
    {letterSound, "What sound does the letter U make in 'umbrella'?", {"tuh", "vvv", "sss", "uh"}, 3},
    {pictureMatch, "Which picture starts with the 'tuh' sound?", {"Sun", "Turtle", "Umbrella", "Van"}, 1, {"assets/images/phonics/sun.png", "assets/images/phonics/turtle.png", "assets/images/phonics/umbrella.png", "assets/images/phonics/van.png"}},
    {oddOneOut, "Which word does NOT start with the 'vvv' sound?", {"Van", "Vet", "Sock", "Vase"}, 2},
};
// Letters W to Z; the image paths keep the order of Watermelon, X-ray, Yo-yo and Zebra, and index
// 2 picks Yo-yo.
constexpr PhonicsQuestion kLetterSounds6[] = {
    {letterSound, "What sound does the letter W make?", {"wuh", "yuh", "zzz", "ks"}, 0},
    {letterSound, "What sound does the letter X make at the end of 'box'?", {"zzz", "ks", "wuh", "yuh"}, 1},
    {pictureMatch, "Which picture starts with the 'yuh' sound?", {"Watermelon", "X-ray", "Yo-yo", "Zebra"}, 2, {"assets/images/phonics/watermelon.png", "assets/images/phonics/xray.png", "assets/images/phonics/yoyo.png", "assets/images/phonics/zebra.png"}},
    {oddOneOut, "Which word does NOT start with the 'wuh' sound?", {"Web", "Window", "Zip", "Wagon"}, 2},
};
// From here on each set has a wordCompletion question as its third item in place of the
// pictureMatch, and wordBuilderPool collects it. The double underscore in the prompt marks the gap
// the right choice fills: index 2 gives "e", making "pen".
constexpr PhonicsQuestion kBlends1[] = {
    {letterSound, "Blend the sounds c · a · t. Which word do you get?", {"cut", "cat", "cot", "kit"}, 1},
    {letterSound, "Which word has the short 'i' sound, as in 'pig'?", {"sit", "cake", "boat", "feet"}, 0},
    {wordCompletion, "Complete the word: p__n (you write with it)", {"a", "i", "e", "u"}, 2},
    {oddOneOut, "Which word does NOT have a short vowel sound?", {"hat", "bed", "cup", "cake"}, 3},
};
// L-blends; the gap can open the word, as in "__ag", where index 0 "fl" gives "flag".
constexpr PhonicsQuestion kBlends2[] = {
    {letterSound, "The blend 'bl' is the start of which word?", {"ball", "blue", "lip", "bell"}, 1},
    {letterSound, "Which blend do you hear at the start of 'clock'?", {"bl", "fl", "cl", "cr"}, 2},
    {wordCompletion, "Complete the word: __ag (it waves on a pole)", {"fl", "bl", "cl", "gl"}, 0},
    {oddOneOut, "Which word does NOT start with an L-blend?", {"flower", "clap", "black", "stop"}, 3},
};
// gl, pl and sl blends; index 1 "pl" completes "plant".
constexpr PhonicsQuestion kBlends3[] = {
    {letterSound, "Which word starts with the blend 'gl'?", {"grass", "glass", "lass", "class"}, 1},
    {letterSound, "Which blend do you hear at the start of 'sleep'?", {"pl", "gl", "sl", "st"}, 2},
    {wordCompletion, "Complete the word: __ant (it grows in soil)", {"gl", "pl", "sl", "cl"}, 1},
    {oddOneOut, "Which word does NOT start with 'gl', 'pl' or 'sl'?", {"glove", "plum", "frog", "slide"}, 2},
};
// R-blends; index 1 "br" completes "bread", and oddOneOut index 2 picks "sock".
constexpr PhonicsQuestion kBlends4[] = {
    {letterSound, "The blend 'dr' is the start of which word?", {"dog", "run", "drum", "frog"}, 2},
    {letterSound, "Which blend do you hear at the start of 'frog'?", {"fr", "br", "cr", "fl"}, 0},
    {wordCompletion, "Complete the word: __ead (you make sandwiches with it)", {"dr", "br", "tr", "cr"}, 1},
    {oddOneOut, "Which word does NOT start with an R-blend?", {"crab", "brick", "sock", "drip"}, 2},
};
// gr, pr and tr blends; index 3 "gr" completes "grass".
constexpr PhonicsQuestion kBlends5[] = {
    {letterSound, "Which word starts with the blend 'tr'?", {"rain", "free", "tree", "tea"}, 2},
    {letterSound, "Which blend do you hear at the start of 'present'?", {"gr", "pr", "tr", "pl"}, 1},
    {wordCompletion, "Complete the word: __ass (green and grows on lawns)", {"gl", "cl", "br", "gr"}, 3},
    {oddOneOut, "Which word does NOT start with 'gr', 'pr' or 'tr'?", {"grape", "prize", "truck", "bus"}, 3},
};
// S-blends; index 0 "sn" completes "snow", and the odd one out at index 1 is "ship".
constexpr PhonicsQuestion kBlends6[] = {
    {letterSound, "The blend 'sn' is the start of which word?", {"sake", "snake", "nap", "skate"}, 1},
    {letterSound, "Which blend do you hear at the start of 'smile'?", {"sn", "sk", "sm", "sc"}, 2},
    {wordCompletion, "Complete the word: __ow (cold and white, it falls in winter)", {"sn", "sh", "bl", "sl"}, 0},
    {oddOneOut, "Which word does NOT start with an S-blend?", {"scarf", "ship", "skip", "smell"}, 1},
};
// sp, st, sw and tw blends; index 2 "st" completes "star".
constexpr PhonicsQuestion kBlends7[] = {
    {letterSound, "Which word starts with the blend 'sw'?", {"win", "spin", "twin", "swim"}, 3},
    {letterSound, "Which blend do you hear at the start of 'twelve'?", {"sw", "tw", "st", "sp"}, 1},
    {wordCompletion, "Complete the word: __ar (it twinkles in the night sky)", {"sp", "sc", "st", "sw"}, 2},
    {oddOneOut, "Which word does NOT start with 'sp', 'st', 'sw' or 'tw'?", {"spoon", "stamp", "twig", "fish"}, 3},
};
// Three-letter blends; index 1 "spl" completes "splash", and "snack" at index 2 is the odd one
// out.
constexpr PhonicsQuestion kBlends8[] = {
    {letterSound, "The blend 'str' is the start of which word?", {"street", "sweet", "tree", "spring"}, 0},
    {letterSound, "Which blend do you hear at the start of 'squirrel'?", {"scr", "spl", "squ", "str"}, 2},
    {wordCompletion, "Complete the word: __ash (the sound of jumping into water)", {"str", "spl", "scr", "squ"}, 1},
    {oddOneOut, "Which word does NOT start with a three-letter blend?", {"scream", "spring", "snack", "splat"}, 2},
};
// Long vowels and the silent final e; a choice can be a whole sentence, as in the second question,
// answered at index 0. Index 1 "o" completes "bone".
constexpr PhonicsQuestion kBlends9[] = {
    {letterSound, "Which word has a long 'a' sound, as in 'cake'?", {"cat", "game", "hat", "map"}, 1},
    {letterSound, "What does the silent 'e' at the end of 'kite' do?", {"It makes the 'i' say its name", "It adds a 'k' sound", "It is said out loud", "It makes the word mean more than one"}, 0},
    {wordCompletion, "Complete the word: b__ne (part of your skeleton)", {"i", "o", "u", "e"}, 1},
    {oddOneOut, "Which word does NOT have a long vowel sound?", {"bike", "home", "ship", "cube"}, 2},
};
// The ar and or sounds; index 1 "ar" completes "farm".
constexpr PhonicsQuestion kBossyLetters1[] = {
    {letterSound, "What sound does 'ar' make in 'car'?", {"'or', as in 'fork'", "'ar', as in 'star'", "'a', as in 'cat'", "'er', as in 'her'"}, 1},
    {letterSound, "Which word has the 'or' sound?", {"house", "hose", "horse", "hat"}, 2},
    {wordCompletion, "Complete the word: f__m (where cows and sheep live)", {"or", "ar", "er", "ur"}, 1},
    {oddOneOut, "Which word does NOT have the 'ar' sound?", {"park", "jar", "fork", "shark"}, 2},
};
// The er sound spelled ir, ur and er; index 0 "ir" completes "shirt".
constexpr PhonicsQuestion kBossyLetters2[] = {
    {letterSound, "Which word has the same sound as 'ir' in 'bird'?", {"nose", "nurse", "bread", "bid"}, 1},
    {letterSound, "Which letters make the sound in the middle of 'turn'?", {"ar", "or", "tr", "ur"}, 3},
    {wordCompletion, "Complete the word: sh__t (you wear it and do up its buttons)", {"ir", "ar", "or", "ur"}, 0},
    {oddOneOut, "Which word does NOT have the 'er' sound, as in 'her'?", {"girl", "fern", "barn", "burn"}, 2},
};
// Vowels changed by a leading w; index 1 "or" completes "worm", and "wet" at index 2 is the odd
// one out.
constexpr PhonicsQuestion kBossyLetters3[] = {
    {letterSound, "In 'warm', what sound does 'ar' make after the 'w'?", {"'ar', as in 'car'", "'or', as in 'corn'", "'a', as in 'cat'", "'er', as in 'her'"}, 1},
    {letterSound, "In 'word', what sound does 'or' make after the 'w'?", {"'or', as in 'corn'", "'oo', as in 'moon'", "'er', as in 'her'", "'o', as in 'hot'"}, 2},
    {wordCompletion, "Complete the word: w__m (a long, wriggly animal in the soil)", {"ar", "or", "ir", "ur"}, 1},
    {oddOneOut, "Which word does NOT have a vowel changed by the 'w' in front of it?", {"war", "work", "wet", "world"}, 2},
};
// sh, ch and th; index 3 "ch" completes "cheese".
constexpr PhonicsQuestion kDigraphs1[] = {
    {letterSound, "What sound do the letters 'sh' make together?", {"'ch', as in 'chip'", "'th', as in 'thin'", "'sh', as in 'ship'", "'s', as in 'sun'"}, 2},
    {letterSound, "Which word starts with the digraph 'th'?", {"tub", "thumb", "chin", "shin"}, 1},
    {wordCompletion, "Complete the word: __eese (a yellow food made from milk)", {"sh", "th", "wh", "ch"}, 3},
    {oddOneOut, "Which word does NOT use SH, CH, or TH?", {"shell", "chair", "frog", "three"}, 2},
};
// ph, ck, qu and wh; index 3 "qu" completes "queen".
constexpr PhonicsQuestion kDigraphs2[] = {
    {letterSound, "What sound does 'ph' make in 'phone'?", {"p", "f", "h", "v"}, 1},
    {letterSound, "Which letters make the 'k' sound at the end of 'duck'?", {"ch", "qu", "ck", "wh"}, 2},
    {wordCompletion, "Complete the word: __een (she wears a crown)", {"wh", "ch", "gr", "qu"}, 3},
    {oddOneOut, "Which word does NOT use WH, PH, CK or QU?", {"whale", "photo", "bird", "sock"}, 2},
};
// ng and nk endings; the gap closes the word, and index 0 "ng" completes "king".
constexpr PhonicsQuestion kDigraphs3[] = {
    {letterSound, "Which word ends with 'ng'?", {"rink", "ring", "rain", "rib"}, 1},
    {letterSound, "Which ending do you hear in 'pink'?", {"ng", "ck", "nt", "nk"}, 3},
    {wordCompletion, "Complete the word: ki__ (he wears a crown)", {"ng", "nk", "ck", "ss"}, 0},
    {oddOneOut, "Which word does NOT end with 'ng' or 'nk'?", {"song", "bank", "bend", "wing"}, 2},
};
// Silent letters; choices may differ in length, such as "b", and index 1 "wr" completes "write".
constexpr PhonicsQuestion kDigraphs4[] = {
    {letterSound, "In 'knee', which letter is silent?", {"n", "e", "k", "none of them"}, 2},
    {letterSound, "Which word has a silent 'b'?", {"bat", "crab", "bib", "lamb"}, 3},
    {wordCompletion, "Complete the word: __ite (to put words on paper)", {"kn", "wr", "b", "wh"}, 1},
    {oddOneOut, "Which word does NOT have a silent letter?", {"knot", "wrist", "kite", "thumb"}, 2},
};
// gh said as f or kept silent; index 1 "gh" completes "cough", and "tough" at index 2 is the odd
// one out.
constexpr PhonicsQuestion kDigraphs5[] = {
    {letterSound, "In 'laugh', what sound does 'gh' make?", {"f", "g", "h", "it is silent"}, 0},
    {letterSound, "In 'night', what does 'gh' do?", {"It says 'f'", "It says 'g'", "It is silent", "It says 'h'"}, 2},
    {wordCompletion, "Complete the word: cou__ (what you do when you have a cold)", {"ch", "gh", "nt", "ld"}, 1},
    {oddOneOut, "Which word does NOT have a silent 'gh'?", {"light", "eight", "tough", "daughter"}, 2},
};
// Soft c and soft g; index 3 "ce" completes "face".
constexpr PhonicsQuestion kDigraphs6[] = {
    {letterSound, "What sound does 'c' make in 'city'?", {"k", "s", "ch", "g"}, 1},
    {letterSound, "Which word has a soft 'g', like the 'j' sound in 'giant'?", {"goat", "gum", "gem", "gate"}, 2},
    {wordCompletion, "Complete the word: fa__ (the front of your head)", {"ke", "te", "me", "ce"}, 3},
    {oddOneOut, "Which word does NOT have a soft 'c' or a soft 'g'?", {"circle", "giraffe", "cake", "ice"}, 2},
};
// -dge and -tch endings; index 3 "dge" completes "badge".
constexpr PhonicsQuestion kDigraphs7[] = {
    {letterSound, "Which ending do you hear in 'bridge'?", {"-tch", "-dge", "-ck", "-sh"}, 1},
    {letterSound, "Which word ends with '-tch'?", {"coach", "cash", "catch", "cat"}, 2},
    {wordCompletion, "Complete the word: ba__ (a pin you wear with your name on it)", {"tch", "ck", "g", "dge"}, 3},
    {oddOneOut, "Which word does NOT end with '-dge' or '-tch'?", {"fudge", "witch", "beach", "hedge"}, 2},
};
// ai, ay, ee and ea; index 0 "r" completes "rain", so a right choice need not be a vowel team.
constexpr PhonicsQuestion kVowelTeams1[] = {
    {letterSound, "Which word has the same vowel sound as 'rain'?", {"ran", "play", "red", "rip"}, 1},
    {letterSound, "In 'seat', which letters say the long 'e' sound?", {"se", "at", "ea", "st"}, 2},
    {wordCompletion, "Complete the word: __ain (comes from clouds)", {"r", "tr", "ch", "pl"}, 0},
    {oddOneOut, "Which word does NOT have a long 'a' or a long 'e' sound?", {"tray", "sheep", "beach", "boat"}, 3},
};
// oa, ow and oo; index 3 "oa" completes "goat", and "food" at index 2 is the odd one out.
constexpr PhonicsQuestion kVowelTeams2[] = {
    {letterSound, "Which word has the same vowel sound as 'boat'?", {"cow", "snow", "book", "bat"}, 1},
    {letterSound, "Which word has the 'oo' sound, as in 'moon'?", {"spin", "span", "spoon", "spun"}, 2},
    {wordCompletion, "Complete the word: g__t (an animal with horns that says 'maa')", {"oo", "ea", "ai", "oa"}, 3},
    {oddOneOut, "Which word does NOT have a long 'o' sound?", {"coat", "grow", "food", "road"}, 2},
};
// y as a vowel; index 2 "y" completes "sky".
constexpr PhonicsQuestion kVowelTeams3[] = {
    {letterSound, "In 'fly', what sound does the 'y' make?", {"long 'e', as in 'bee'", "long 'i', as in 'kite'", "'y', as in 'yes'", "short 'i', as in 'pig'"}, 1},
    {letterSound, "In 'happy', what sound does the 'y' make?", {"long 'e', as in 'bee'", "long 'i', as in 'kite'", "'y', as in 'yes'", "it is silent"}, 0},
    {wordCompletion, "Complete the word: sk__ (it is blue on a sunny day)", {"i", "ee", "y", "ate"}, 2},
    {oddOneOut, "Which word does NOT use 'y' as a vowel?", {"cry", "funny", "yellow", "my"}, 2},
};
// oi and oy; index 3 "oi" completes "boil".
constexpr PhonicsQuestion kVowelTeams4[] = {
    {letterSound, "Which word has the same sound as 'oi' in 'coin'?", {"bow", "boy", "bay", "bee"}, 1},
    {letterSound, "Which team usually comes at the end of a word?", {"oi", "oy", "both of them", "neither of them"}, 1},
    {wordCompletion, "Complete the word: b__l (to heat water until it bubbles)", {"oa", "ow", "ai", "oi"}, 3},
    {oddOneOut, "Which word does NOT have the 'oi' sound?", {"toy", "soil", "toe", "joy"}, 2},
};
// aw and au; index 0 "aw" completes "draw".
constexpr PhonicsQuestion kVowelTeams5[] = {
    {letterSound, "Which word has the same vowel sound as 'saw'?", {"sow", "sauce", "say", "sew"}, 1},
    {letterSound, "Which letters make the vowel sound in 'launch'?", {"aw", "un", "au", "ch"}, 2},
    {wordCompletion, "Complete the word: dr__ (to make a picture with a pencil)", {"aw", "ew", "ay", "ip"}, 0},
    {oddOneOut, "Which word does NOT have the 'aw' sound?", {"paw", "haul", "cow", "yawn"}, 2},
};
// ou and ow as in cow; index 1 "ou" completes "mouse".
constexpr PhonicsQuestion kVowelTeams6[] = {
    {letterSound, "Which word has the same vowel sound as 'cloud'?", {"clone", "clown", "clue", "claw"}, 1},
    {letterSound, "In 'house', which letters make the 'ow' sound?", {"ho", "se", "us", "ou"}, 3},
    {wordCompletion, "Complete the word: m__se (a small animal that squeaks)", {"oo", "ou", "a", "u"}, 1},
    {oddOneOut, "Which word does NOT have the 'ow' sound, as in 'cow'?", {"shout", "town", "snow", "found"}, 2},
};
// ou saying 'oo' or 'u'; index 2 "ou" completes "young", and "cloud" at index 2 is the odd one
// out.
constexpr PhonicsQuestion kVowelTeams7[] = {
    {letterSound, "In 'soup', what sound does 'ou' make?", {"'ow', as in 'cow'", "'oo', as in 'moon'", "'o', as in 'go'", "'u', as in 'cup'"}, 1},
    {letterSound, "In 'touch', what sound does 'ou' make?", {"'ow', as in 'cow'", "'oo', as in 'moon'", "'u', as in 'cup'", "'o', as in 'go'"}, 2},
    {wordCompletion, "Complete the word: y__ng (not old)", {"oo", "a", "ou", "i"}, 2},
    {oddOneOut, "Which word does NOT have 'ou' saying 'u', as in 'cup'?", {"double", "country", "cloud", "trouble"}, 2},
};
// igh and eigh; index 0 "igh" completes "night".
constexpr PhonicsQuestion kVowelTeams8[] = {
    {letterSound, "What sound does 'igh' make in 'light'?", {"long 'a', as in 'cake'", "long 'i', as in 'kite'", "'g', as in 'go'", "short 'i', as in 'pig'"}, 1},
    {letterSound, "What sound does 'eigh' make in 'eight'?", {"long 'i', as in 'kite'", "long 'e', as in 'bee'", "long 'a', as in 'cake'", "'f', as in 'laugh'"}, 2},
    {wordCompletion, "Complete the word: n__t (the dark time when you sleep)", {"igh", "eigh", "ea", "u"}, 0},
    {oddOneOut, "Which word does NOT have 'igh' or 'eigh'?", {"high", "weigh", "hug", "sleigh"}, 2},
};
// ie, ue, ew and ui; index 2 "ui" completes "fruit".
constexpr PhonicsQuestion kVowelTeams9[] = {
    {letterSound, "Which word has the same vowel sound as 'blue'?", {"nail", "new", "neck", "nine"}, 1},
    {letterSound, "In 'pie', what sound does 'ie' make?", {"long 'e', as in 'bee'", "short 'e', as in 'bed'", "long 'i', as in 'kite'", "'oo', as in 'moon'"}, 2},
    {wordCompletion, "Complete the word: fr__t (apples and bananas are this)", {"ie", "ue", "ui", "ew"}, 2},
    {oddOneOut, "Which word does NOT use IE, UE, EW or UI?", {"tie", "glue", "chew", "coat"}, 3},
};
// Plurals with -s and -es; the gap is a suffix, and index 1 "es" completes "dishes".
constexpr PhonicsQuestion kSuffixes1[] = {
    {letterSound, "What is the plural of 'box'?", {"boxs", "boxes", "boxies", "box"}, 1},
    {letterSound, "When do we add '-es' instead of '-s' to make a plural?", {"After every vowel", "After words with two letters", "After s, x, z, ch or sh", "Never"}, 2},
    {wordCompletion, "Complete the word: dish__ (more than one plate or bowl)", {"s", "es", "ing", "ed"}, 1},
    {oddOneOut, "Which plural does NOT end in '-es'?", {"buses", "foxes", "dogs", "brushes"}, 2},
};
// Sounds of -ed; index 1 "ed" completes "played".
constexpr PhonicsQuestion kSuffixes2[] = {
    {letterSound, "In 'jumped', what sound does '-ed' make?", {"d", "id", "t", "'ed', as in 'bed'"}, 2},
    {letterSound, "In 'painted', what sound does '-ed' make?", {"t", "d", "id", "it is silent"}, 2},
    {wordCompletion, "Complete the word: play__ (what you did in the park yesterday)", {"ing", "ed", "er", "s"}, 1},
    {oddOneOut, "Which word does NOT end with an '-ed' that sounds like 't'?", {"jumped", "kicked", "played", "wished"}, 2},
};
// -er, -est and -ing; index 1 "ing" completes "jumping", and "ring" at index 2 is the odd one out.
constexpr PhonicsQuestion kSuffixes3[] = {
    {letterSound, "Which word means 'the most tall'?", {"taller", "tall", "tallest", "talling"}, 2},
    {letterSound, "What do you add to 'fast' to compare two things?", {"-est", "-ing", "-ed", "-er"}, 3},
    {wordCompletion, "Complete the word: jump__ (doing it right now)", {"ed", "ing", "er", "est"}, 1},
    {oddOneOut, "Which word does NOT end with a suffix?", {"singing", "bigger", "ring", "coldest"}, 2},
};
// un- and re-; index 1 "un" completes "unlock".
constexpr PhonicsQuestion kPrefixes1[] = {
    {letterSound, "What does the prefix 'un-' mean in 'unhappy'?", {"again", "not", "before", "very"}, 1},
    {letterSound, "What does 'rewrite' mean?", {"to not write", "to write badly", "to write again", "to write first"}, 2},
    {wordCompletion, "Complete the word: __lock (to open with a key)", {"re", "un", "dis", "mis"}, 1},
    {oddOneOut, "Which word does NOT start with a prefix?", {"undo", "refill", "rabbit", "unfair"}, 2},
};
// dis- and mis-; index 2 "dis" completes "disappear".
constexpr PhonicsQuestion kPrefixes2[] = {
    {letterSound, "What does the prefix 'mis-' mean in 'misspell'?", {"again", "not yet", "before", "wrongly"}, 3},
    {letterSound, "What does 'disagree' mean?", {"to not agree", "to agree again", "to agree wrongly", "to agree a lot"}, 0},
    {wordCompletion, "Complete the word: __appear (to vanish from sight)", {"mis", "re", "dis", "un"}, 2},
    {oddOneOut, "Which word does NOT start with 'dis-' or 'mis-'?", {"dislike", "mislead", "rebuild", "disobey"}, 2},
};
// The schwa sound; index 2 "ci" completes "pencil".
constexpr PhonicsQuestion kPrefixes3[] = {
    {letterSound, "The schwa is a lazy 'uh' sound. Where do you hear it in 'banana'?", {"Only in the middle 'a'", "In the first and the last 'a'", "In the 'n'", "Nowhere"}, 1},
    {letterSound, "Which word starts with a schwa sound?", {"apple", "about", "ant", "ask"}, 1},
    {wordCompletion, "Complete the word: pen__l (you draw with it)", {"ce", "sa", "ci", "su"}, 2},
    {oddOneOut, "Which word does NOT have a schwa sound?", {"sofa", "again", "cat", "pencil"}, 2},
};

// Each row pairs a video id with one question array. phonicsQuestionsFor returns the first row
// whose id matches, so ids must stay unique or later rows become unreachable. Row order is also
// the order wordBuilderPool copies in, giving 34 word completion questions from the 34 sets that
// are not letter sound sets.
constexpr PhonicsQuestionSet kBank[] = {
    {"letter_sounds_1", kLetterSounds1},
    {"letter_sounds_2", kLetterSounds2},
    {"letter_sounds_3", kLetterSounds3},
    {"letter_sounds_4", kLetterSounds4},
    {"letter_sounds_5", kLetterSounds5},
    {"letter_sounds_6", kLetterSounds6},
    {"blends_1", kBlends1},
    {"blends_2", kBlends2},
    {"blends_3", kBlends3},
    {"blends_4", kBlends4},
    {"blends_5", kBlends5},
    {"blends_6", kBlends6},
    {"blends_7", kBlends7},
    {"blends_8", kBlends8},
    {"blends_9", kBlends9},
    {"bossy_letters_1", kBossyLetters1},
    {"bossy_letters_2", kBossyLetters2},
    {"bossy_letters_3", kBossyLetters3},
    {"digraphs_1", kDigraphs1},
    {"digraphs_2", kDigraphs2},
    {"digraphs_3", kDigraphs3},
    {"digraphs_4", kDigraphs4},
    {"digraphs_5", kDigraphs5},
    {"digraphs_6", kDigraphs6},
    {"digraphs_7", kDigraphs7},
    {"vowel_teams_1", kVowelTeams1},
    {"vowel_teams_2", kVowelTeams2},
    {"vowel_teams_3", kVowelTeams3},
    {"vowel_teams_4", kVowelTeams4},
    {"vowel_teams_5", kVowelTeams5},
    {"vowel_teams_6", kVowelTeams6},
    {"vowel_teams_7", kVowelTeams7},
    {"vowel_teams_8", kVowelTeams8},
    {"vowel_teams_9", kVowelTeams9},
    {"suffixes_1", kSuffixes1},
    {"suffixes_2", kSuffixes2},
    {"suffixes_3", kSuffixes3},
    {"prefixes_1", kPrefixes1},
    {"prefixes_2", kPrefixes2},
    {"prefixes_3", kPrefixes3},
};

} // namespace

// kBank has static storage, so whatever the returned bank refers to outlives every caller.
PhonicsQuestionBank phonicsQuestions()
{
    return kBank;
}

} // namespace lumivra::content_en
