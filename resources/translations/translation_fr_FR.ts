<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VEXO VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>VERSION_NAME VEXO</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL VEXO</source>
        <translation>Vexo</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vexo Lumora Projektdatei</source>
        <translation>Fichier de projet Vexo Lumora</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Partagé : agrandissement à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Partagé : original à gauche, agrandissement à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : agrandissement à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, agrandissement à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Affichage lissé (bilinéaire)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d'ensemble de l'image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Grossissement de la loupe (touches fléchées)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe autour du curseur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du curseur</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5x</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6x</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7x</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9x</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10x</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_Vexo</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_Vexo</source>
        <translation>Agrandi</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_Vexo</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <translation>Abandonner l'agrandissement ; rien n'est enregistré</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Accepter l'agrandissement et l'enregistrer (Entrée)</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Afficher la position GPS sur la carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la position de prise de vue de l'image maître dans une carte web du navigateur</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale : avant à gauche, après à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale : avant en haut, après en bas</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ligne de séparation diagonale du haut à droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ligne de séparation diagonale du haut à gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les côtés avant et après</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquage de luminance activé ou désactivé</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marque les luminances proches des seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuils de luminance inférieur et supérieur : faites glisser les repères, double-clic pour réinitialiser</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les zones</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment toutes les zones ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la zone choisie : du losange au rectangle en passant par l'ellipse</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord de la zone choisie : doux à net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité de l'effet dans la zone choisie</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les zones de cet effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une zone où l'effet agit</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une zone où l'effet est retiré</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverser la zone choisie (ajout ou retrait)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverser toutes les zones</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Afficher seulement les repères</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher la zone choisie dans l'image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher toutes les zones dans l'image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Choisir la zone suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Choisir la zone précédente</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer l'éditeur ; les zones sont déjà appliquées</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Garder les proportions de l'image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapport personnel A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 36</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Nombre d'or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Rétablir la sélection par défaut du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Rapport d'aspect du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Rapport personnel : largeur</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Rapport personnel : hauteur</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Recadrer depuis le centre : les bords opposés suivent</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucun guide</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Guides du nombre d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Guides des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Inverser la spirale horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Inverser la spirale verticalement</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l'image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 mégapixels)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialiser recadrage, format et guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Prendre le recadrage et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer toutes les images de la série</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fermer sans recadrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Laisser la série inchangée</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Sous-titre dans l'image</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Cadre assombri derrière le texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texte en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texte en haut</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvre cet aperçu dans le navigateur web.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur d’algorithmes</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Fenêtre de correction</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l’image finale</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir le résultat dans un éditeur externe</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l’image finale</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Créer un point d’annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restaurer le point d’annulation</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l’interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à l’écran</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer la correction à gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer la correction à droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer la correction vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer la correction vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Correction précédente</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Correction suivante</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Corrections activées ou non</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouvelle correction</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Correction plus grande</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Correction plus petite</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Affiche cette fenêtre à chaque démarrage du programme.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>SR Sekunden Abkürzung</source>
        <translation> s</translation>
    </message>
    <message>
        <source>SR Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Bildgröße</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Vexo Lumora Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Bienvenue dans Vexo&lt;/h2&gt;&lt;p&gt;Ouvrez une photo avec « Fichier › Charger une image… » ou déposez-la dans la fenêtre. Ouvrez les projets avec Ctrl+O et enregistrez-les avec Ctrl+Maj+S ; « Information › Shortcut Window… » liste tous les raccourcis.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Site web&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Diese Funktion ist in dieser Version noch nicht verfügbar.</source>
        <translation>Cette fonction n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Für diese Ausgabe ist keine Homepage eingestellt.</source>
        <translation>Aucun site web n'est défini pour cette édition.</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Impossible de vérifier si une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>Belichtungsreihe/HDR-Fusion</source>
        <translation>Série d'expositions/fusion HDR</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images d&apos;offset</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images de noir</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Enregistrer à nouveau ?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Voulez-vous enregistrer le résultat de l&apos;empilement dans un autre format ?</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?</source>
        <translation>Copier la carte de profondeur de la fusion de mise au point ?</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Danksagungen</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Die Entwickler von Vexo</source>
        <translation>Les développeurs de Vexo</translation>
    </message>
    <message>
        <source>Dieses Programm verwendet:</source>
        <translation>Ce programme utilise :</translation>
    </message>
    <message>
        <source>Die Komponenten stehen unter diesen Lizenzen:</source>
        <translation>Les composants sont soumis à ces licences :</translation>
    </message>
    <message>
        <source>Bedienoberfläche, Bilder und Netzwerk</source>
        <translation>Interface, images et réseau</translation>
    </message>
    <message>
        <source>Lesen und Schreiben der Bilddateien</source>
        <translation>Lecture et écriture des fichiers image</translation>
    </message>
    <message>
        <source>RAW-Dateien der Kameras (über FreeImage)</source>
        <translation>Fichiers RAW des appareils photo (via FreeImage)</translation>
    </message>
    <message>
        <source>JPEG-Fotos</source>
        <translation>Photos JPEG</translation>
    </message>
    <message>
        <source>TIFF-Dateien und Texturen</source>
        <translation>Fichiers TIFF et textures</translation>
    </message>
    <message>
        <source>Komprimierte Projektdaten</source>
        <translation>Données de projet compressées</translation>
    </message>
    <message>
        <source>Berechnung auf der Grafikkarte, wenn eine OpenCL-Laufzeit installiert ist</source>
        <translation>Calcul sur la carte graphique si un environnement OpenCL est installé</translation>
    </message>
    <message>
        <source>Umwandeln von Videos, als eigenes Programm aufgerufen, wenn installiert</source>
        <translation>Conversion de vidéos, lancé comme programme séparé s'il est installé</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Icônes</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programme</source>
        <translation>Programmes</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fotos vergrößern und verbessern</source>
        <translation>Agrandir et améliorer des photos</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Banc d’essai</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>La taille du texte du rapport.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Termine le banc d’essai et ferme la fenêtre.</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Banc d’essai</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de structure</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget vexo</source>
        <translation>&lt;H3&gt;Algorithmes HDR&lt;/H3&gt;&lt;p&gt;Choisissez ici comment la série d'expositions devient une image : préréglages HDR avec l'opérateur de fusion et ses paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Taille du dégradé</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Seuil du dégradé</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en mode plein format seulement</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est conseillé d'optimiser la dynamique HDR en mode aperçu. L'activer pendant l'optimisation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Effacer vraiment les poids actuels et activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Effacer vraiment les poids actuels et désactiver la correction des images fantômes ?</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>Sommes HDR</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>bitmaps de seuil locales</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Partie inférieure (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Partie inférieure (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Partie inférieure (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Partie supérieure (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Partie supérieure (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Partie supérieure (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Partie gauche (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Partie gauche (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Partie gauche (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Partie droite (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Partie droite (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Partie droite (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Centre (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Centre (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Centre (léger)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Bords (intense)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Bords (moyen)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Bords (léger)</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>AI01 net</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>AI01 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>AI01 doux</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>AI01 très doux</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>AI02 net</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>AI02 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>AI02 doux</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>AI02 très doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM doux</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Un préréglage HDR choisit l'opérateur de fusion et ses paramètres en une étape.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage de l'opérateur choisi.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>La méthode de fusion HDR.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>HDR 32 bits (fusion discrète)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Ultra HDR 64 bits (fusion intégrale)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>La métrique de la fusion intégrale selon le sujet.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusion discrète ou intégrale.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Sommes HDR multiples.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>Somme HDR x3</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>Somme HDR x5</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>Somme HDR x7</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Fusion HDR très nette</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Correction automatique des images fantômes des sujets en mouvement.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Bitmaps de seuil locales pour la correction.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le type de sujet pour les bitmaps de seuil locales.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les bords gauche et droit se rejoignent (panorama 360°).</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Réinitialiser le dégradé</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Où la correction agit dans l'image.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Aperçu du dégradé : clair là où la correction agit pleinement.</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Taille du dégradé.</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Limite inférieure du dégradé.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur comme image</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression de la dynamique HDR</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Optimiser la dynamique pour un contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Régler la dynamique de façon optimale</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compresser fortement la dynamique</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Courbe de la compression de la dynamique</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique de l'image HDR</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et transmettre à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et transmettre à Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et transmettre à Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Quitter sans transmettre</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Milieu vertical</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Milieu horizontal</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la fusion</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Ajustement contre les halos</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduction du bruit de l'image HDR</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Nuit ou jour</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lissage des poids</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Moyenne pondérée des expositions</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panorama</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Visite automatique</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse de panorama</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampon de correction</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Éléments généraux</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Paramètres du tampon</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Grande portée</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Très grande portée</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Correction sélectionnée</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Échange de données</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Mes corrections</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Enregistrer les corrections</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Charger les corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Remplacer vraiment les corrections existantes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment toutes les corrections ?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>Le fichier n'a pas pu être écrit :</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de la vue</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche la carte des détails, où poussières et taches ressortent</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la carte des détails</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Affiche l'image avec ou sans les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche les cercles source de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Qualité et portée de la recherche automatique de la source</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Cliquez dans l'image pour placer une nouvelle correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau les sources de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Recherche à nouveau la source de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Enregistre les corrections dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Charge des corrections depuis un fichier</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Reprend les corrections et ferme la fenêtre</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Vérification de la netteté de la séquence</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>KI Himmel Maskieren</source>
        <translation>Masquage IA du ciel</translation>
    </message>
    <message>
        <source>KI Tiefenkarte erzeugen</source>
        <translation>Création de la carte de profondeur IA</translation>
    </message>
    <message>
        <source>KI Maskierung erzeugen</source>
        <translation>Création du masque IA</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Module couleur</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre de la plage de teintes que le calque sélectionne</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre de la plage de saturation que le calque sélectionne</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation des couleurs sélectionnées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Les couleurs plus sombres sont moins sélectionnées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité des couleurs sélectionnées</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur de la sélection</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Coller le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Remplacer ce calque par les données copiées ?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les couleurs</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages de couleur de ce calque ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Copier la couleur source vers la cible ?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvrir ou fermer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Activer ou désactiver le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever la couleur source dans l'image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la couleur cible sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Coller le calque copié</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Afficher le masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistrer le masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Faire glisser la sélection sur l'anneau de couleurs</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Afficher ou masquer les curseurs de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Transition douce au bord de la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Utiliser la couleur source comme couleur cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation dans la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité dans la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialiser les couleurs du calque</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Ajouter un calque de couleur (10 au plus)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Enregistrer tous les calques dans un fichier</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Charger des calques depuis un fichier</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Mes calques</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Remplacer les calques existants ?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Calques (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Vue d'ensemble</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Cliquer ou faire glisser pour déplacer la partie visible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Afficher l'image en taille réelle</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Agrandissement de la vue</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Histogramme du résultat</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur (RVB)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur (TSL)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Réglages de la vue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalculer le résultat pendant le glissement sur l'anneau</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Couleur du masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Afficher en blanc plutôt qu'en noir les zones non prélevables</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Fermer le module couleur et garder le résultat</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>ColorModule Title</source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>ColorModule </source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>tooltip ColorModule </source>
        <translation>Ouvrir le module couleur : modifier des couleurs choisies de l'image</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Déplacer des couleurs choisies avec des calques de couleur</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Activer ou désactiver le module couleur</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT 3D</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Table de couleurs (.cube) appliquée au résultat</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Retirer la LUT et réinitialiser ses réglages</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Activer ou désactiver la LUT</translation>
    </message>
    <message>
        <source>LUT Load From File</source>
        <translation>Charger un fichier LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Load From File</source>
        <translation>Charger une LUT depuis un fichier .cube</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Base de LUT</translation>
    </message>
    <message>
        <source>tooltip LUT ComboBox</source>
        <translation>Choisir une LUT du dossier de la base</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Enregistrer la LUT avec ses réglages dans la base</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Supprimer la LUT choisie de la base</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Choisir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>aucune LUT choisie</translation>
    </message>
    <message>
        <source>LUT intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip LUT intensity Slider</source>
        <translation>Force de la LUT</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Enregistrer la LUT</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>LUT message name not usable</source>
        <translation>Ce nom n'est pas possible : il ne doit pas être vide ni contenir / ou \.</translation>
    </message>
    <message>
        <source>LUT message not saved: %1</source>
        <translation>La LUT n'a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Supprimer la LUT</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Voulez-vous supprimer la LUT choisie ?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>Choisir le dossier de la base de LUT</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation>Dossier défini</translation>
    </message>
    <message>
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %1 LUT Dateien (.cube) importiert.</source>
        <translation>Le dossier de la base est défini. Il contient %1 fichiers LUT (.cube).</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT non chargeable</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Ce fichier LUT ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Taille trouvée : %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Tailles permises : 2 à %1</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Utiliser les derniers réglages</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Voulez-vous réutiliser les derniers réglages du module d&apos;empilement ?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Derniers réglages</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Nouveaux réglages</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images d&apos;offset</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images de noir</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images de plage uniforme</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images de lumière</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Vérifier la netteté ?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Voulez-vous faire vérifier la netteté des images ?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Vérifier la netteté</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>Pas de vérification</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Fixer la limite de netteté</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Quelle limite de netteté voulez-vous fixer ?

Sigma : %1 images sur %2 sont gardées
90% : %3 images sur %4 sont gardées
50% : %5 images sur %6 sont gardées
10% : %7 images sur %8 sont gardées

La netteté de chaque image est listée dans %9</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>Tout garder</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image empilée</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l&apos;image</translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>Ciel IA : netteté des contours</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation>Quelle netteté des contours le masque de ciel IA doit-il utiliser ?</translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Équilibrée</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>Carte de profondeur IA : douceur</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation>Quelle intensité d’adoucissement pour la carte de profondeur IA ?</translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation>Contourée</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation>Très douce</translation>
    </message>
    <message>
        <source>KI Foreground_OpenCV  Auswahl</source>
        <translation>Premier plan IA</translation>
    </message>
    <message>
        <source>Wie stark soll der Vordergrund isoliert werden?</source>
        <translation>À quel point isoler le premier plan ?</translation>
    </message>
    <message>
        <source>Foreground Tief</source>
        <translation>Premier plan profond</translation>
    </message>
    <message>
        <source>Foreground Mitte</source>
        <translation>Premier plan moyen</translation>
    </message>
    <message>
        <source>Foreground Vorne</source>
        <translation>Premier plan avant</translation>
    </message>
    <message>
        <source>KI Background_OpenCV  Auswahl</source>
        <translation>Arrière-plan IA</translation>
    </message>
    <message>
        <source>Wie stark soll der Hintergrund isoliert werden?</source>
        <translation>À quel point isoler l’arrière-plan ?</translation>
    </message>
    <message>
        <source>Background Tief</source>
        <translation>Arrière-plan profond</translation>
    </message>
    <message>
        <source>Background Mitte</source>
        <translation>Arrière-plan moyen</translation>
    </message>
    <message>
        <source>Background Vorne</source>
        <translation>Arrière-plan avant</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1</source>
        <translation>Le réseau IA n’a pas pu être exécuté correctement. Code d’erreur : %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et lumières</translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation>Point noir et point blanc</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d’aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l&apos;image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Bildverbesserung</source>
        <translation>Amélioration de l&apos;image</translation>
    </message>
    <message>
        <source>Bildreparatur</source>
        <translation>Réparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildveraenderung</source>
        <translation>Transformation de l&apos;image</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d'images</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir le regroupement des images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Traiter aussi les images des sous-dossiers</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format des résultats</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copie les fichiers sous de nouveaux noms au lieu de traiter les images</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Chaque suite de # devient un numéro : d'abord la série, puis l'image</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Réinitialiser le masque de nom</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d'origine</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprime chaque fichier source une fois copié</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Un sous-dossier par série</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Crée un dossier au nom de chaque série</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d'appareil</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Ne traiter que les fichiers de ce type</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Seulement les fichiers dont le nom contient ce texte ; avec / au début : dont le nom commence ainsi</translation>
    </message>
    <message>
        <source>Bildgroesse:</source>
        <translation>Taille d'image :</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <translation>Ne traiter que les images de cette taille</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vexo:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Préréglage appliqué à chaque série</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les séries trouvées ; seules les séries cochées sont traitées</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le traitement par lots</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer la fenêtre sans traiter</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les séries cochées</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucune image.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Chargement des images du dossier...</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Résolution : %1 x %2 pixels&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d'images terminée</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers est activé : démarrer copie les fichiers sous de nouveaux noms.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation>WebP 8 bits (*.webp)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Sizefilter: alle Groessen</source>
        <translation>toutes les tailles</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 1 Megapixel</source>
        <translation>moins de 1 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5 Megapixel</source>
        <translation>moins de 5 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10 Megapixel</source>
        <translation>moins de 10 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 25 Megapixel</source>
        <translation>moins de 25 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50 Megapixel</source>
        <translation>moins de 50 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100 Megapixel</source>
        <translation>moins de 100 mégapixels</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 1 Megapixel</source>
        <translation>1 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5 Megapixel</source>
        <translation>5 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10 Megapixel</source>
        <translation>10 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 25 Megapixel</source>
        <translation>25 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50 Megapixel</source>
        <translation>50 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100 Megapixel</source>
        <translation>100 mégapixels ou plus</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (breiter als hoch)</source>
        <translation>Paysage (plus large que haut)</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (2:1 oder breiter)</source>
        <translation>Paysage (2:1 ou plus large)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (hoeher als breit)</source>
        <translation>Portrait (plus haut que large)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (1:2 oder hoeher)</source>
        <translation>Portrait (1:2 ou plus haut)</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5cm bei 300dpi</source>
        <translation>petit côté sous 5 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10cm bei 300dpi</source>
        <translation>petit côté sous 10 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 20cm bei 300dpi</source>
        <translation>petit côté sous 20 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 30cm bei 300dpi</source>
        <translation>petit côté sous 30 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 40cm bei 300dpi</source>
        <translation>petit côté sous 40 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50cm bei 300dpi</source>
        <translation>petit côté sous 50 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 60cm bei 300dpi</source>
        <translation>petit côté sous 60 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 80cm bei 300dpi</source>
        <translation>petit côté sous 80 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100cm bei 300dpi</source>
        <translation>petit côté sous 100 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5cm bei 300dpi</source>
        <translation>petit côté d'au moins 5 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10cm bei 300dpi</source>
        <translation>petit côté d'au moins 10 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 20cm bei 300dpi</source>
        <translation>petit côté d'au moins 20 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 30cm bei 300dpi</source>
        <translation>petit côté d'au moins 30 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 40cm bei 300dpi</source>
        <translation>petit côté d'au moins 40 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50cm bei 300dpi</source>
        <translation>petit côté d'au moins 50 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 60cm bei 300dpi</source>
        <translation>petit côté d'au moins 60 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 80cm bei 300dpi</source>
        <translation>petit côté d'au moins 80 cm à 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100cm bei 300dpi</source>
        <translation>petit côté d'au moins 100 cm à 300 dpi</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série n'a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Arrêt en cours</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vexo</source>
        <translation>Série trouvée : cochée, elle est traitée ; un double-clic sur l'aperçu l'ouvre</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vexo Browser</source>
        <translation>Série trouvée : un double-clic sur l'aperçu l'ouvre</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lire en aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lire en avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lire en arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu entre les images</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Part de la carte de pondération dans l'image</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>KI Himmel</source>
        <translation>Ciel IA</translation>
    </message>
    <message>
        <source>KI Tiefenkarte</source>
        <translation>Carte de profondeur IA</translation>
    </message>
    <message>
        <source>KI Vordergrund</source>
        <translation>Premier plan IA</translation>
    </message>
    <message>
        <source>KI Hintergrund</source>
        <translation>Arrière-plan IA</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Plus d’intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Moins d’intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Décalage des couleurs</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuer</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Details abschwächen</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Lissage de la peau</translation>
    </message>
    <message>
        <source>Effektüberblendung</source>
        <translation>Fondu d’effet</translation>
    </message>
    <message>
        <source>Selektives Zeichnen</source>
        <translation>Peinture sélective</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Maske aktiv</source>
        <translation>Masque actif</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Leicht glätten</source>
        <translation>Lisser légèrement</translation>
    </message>
    <message>
        <source>Stark glätten</source>
        <translation>Lisser fortement</translation>
    </message>
    <message>
        <source>Sehr stark glätten</source>
        <translation>Lisser très fortement</translation>
    </message>
    <message>
        <source>Maske aus Bild</source>
        <translation>Masque depuis une image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Ajouter un dégradé</translation>
    </message>
    <message>
        <source>Tiefenkarte übernehmen</source>
        <translation>Reprendre la carte de profondeur</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Malen bis Wert</source>
        <translation>Peindre jusqu’à la valeur</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Radieren bis Wert</source>
        <translation>Effacer jusqu’à la valeur</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Werkzeug ablegen</source>
        <translation>Poser l’outil</translation>
    </message>
    <message>
        <source>Flächenpinsel</source>
        <translation>Pinceau de surface</translation>
    </message>
    <message>
        <source>Strahlenpinsel</source>
        <translation>Pinceau à rayons</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Sélection par luminosité</translation>
    </message>
    <message>
        <source>Auswahl nach Details</source>
        <translation>Sélection par détails</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Pinsel speichern</source>
        <translation>Enregistrer le pinceau</translation>
    </message>
    <message>
        <source>Pinsel laden</source>
        <translation>Charger le pinceau</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Enregistrer les réglages du pinceau</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>Mes réglages de pinceau</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>Le fichier n’a pas pu être écrit :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Réglages du pinceau</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Remplacer vraiment les réglages actuels du pinceau ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen einladen</source>
        <translation>Charger des réglages de pinceau</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Réglages de pinceau (*.%1)</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Messwerkzeug</source>
        <translation>Outil de mesure</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Referenzlänge</source>
        <translation>Longueur de référence</translation>
    </message>
    <message>
        <source>Gemessene Länge</source>
        <translation>Longueur mesurée</translation>
    </message>
    <message>
        <source>Messlinie</source>
        <translation>Ligne de mesure</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Referenzbild anzeigen</source>
        <translation>Afficher l’image de référence</translation>
    </message>
    <message>
        <source>Referenzbild laden</source>
        <translation>Charger l’image de référence</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Kein Raster</source>
        <translation>Aucune grille</translation>
    </message>
    <message>
        <source>Rechteckraster</source>
        <translation>Grille rectangulaire</translation>
    </message>
    <message>
        <source>Kreisraster</source>
        <translation>Grille circulaire</translation>
    </message>
    <message>
        <source>Nur Raster</source>
        <translation>Grille seule</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name des Profils:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Profil %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Le profil n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Maske ausblenden</source>
        <translation>Masquer le masque</translation>
    </message>
    <message>
        <source>Maske deckend</source>
        <translation>Masque opaque</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Verlauf auswählen</source>
        <translation>Choisir un dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
