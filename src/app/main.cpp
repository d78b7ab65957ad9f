#include "app/launcher.hpp"

int main(int argc, char** argv) { return hopland::launch(argc, argv); }
