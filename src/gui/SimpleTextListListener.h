#pragma once

// Told when a text list's selection changes; -1 is no selection.
class SimpleTextListListener {
public:
    virtual ~SimpleTextListListener() = default;
    virtual void onListSelectionChanged(int listId, int selected) = 0;
};
