// GridCell.h - one cell of the grid.
#pragma once

#define VERSION_GRIDCELL "4.12"
