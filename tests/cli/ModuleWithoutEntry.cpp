// A library that loads but has not the window module's entry.
extern "C" int tarvolix_not_the_entry() {
    return 0;
}
