/*
 * Hands the command line to Backend::Main and returns its status.
 */
#include "backend/standalone/server_main.h"

int main(int argc, char** argv) { return Backend::Main(argc, argv); }
