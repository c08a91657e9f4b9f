#pragma once

// An extra selected cell of the edited column; a committed edit goes to it too.
struct SelectedCell
{
    int row = 0;
    int column = 0; // a display column

    friend bool operator==(const SelectedCell &, const SelectedCell &) = default;
};
