// The constructors of each back end as the factories call them, kept apart so each back end stays optional.
#pragma once

class KDisplay;
class KGraphic;

KDisplay* NewDisplayGL(bool depthBuffer);
KDisplay* NewDisplayD3D(bool depthBuffer);
KGraphic* NewGraphicGL();
KGraphic* NewGraphicD3D();
