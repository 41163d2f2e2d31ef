#pragma once

// What the active tab holds; every action is dispatched by it.
enum TTabFormKind { tfkNone, tfkPhoto, tfkNewPhoto, tfkAlbum };
