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
</TS>
